/*
 * Answers HTTP requests with one fixed body through libmicrohttpd, on a socket taken over from
 * Listener.
 */
#include "load/EmptyServer.h"

#include <microhttpd.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace tresk {
namespace {

MHD_Result answer(void*, MHD_Connection* connection, const char*, const char*, const char*,
                  const char*, std::size_t*, void** state) {
    // Answering the first call, which is for the headers alone, would close the connection.
    if (!std::exchange(*state, connection)) return MHD_YES;
    constexpr std::string_view kBody = "<e>0</e>";
    // The body is a literal that outlives the response, so PERSISTENT lets it go uncopied.
    MHD_Response* response = MHD_create_response_from_buffer(
        kBody.size(), const_cast<char*>(kBody.data()), MHD_RESPMEM_PERSISTENT);
    const MHD_Result result = MHD_queue_response(connection, MHD_HTTP_OK, response);
    // Drops only this function's reference; the queued response keeps its own until it is sent.
    MHD_destroy_response(response);
    return result;
}

}  // namespace

// listener_ is declared before daemon_, so the socket exists by the time release() hands it over.
EmptyServer::EmptyServer()
    : daemon_(MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD, 0, nullptr, nullptr, answer, nullptr,
                               MHD_OPTION_LISTEN_SOCKET, listener_.release(),
                               MHD_OPTION_CONNECTION_LIMIT, 10'000U, MHD_OPTION_END)) {
    if (!daemon_) throw std::runtime_error("cannot start the empty server");
}

EmptyServer::~EmptyServer() {
    MHD_stop_daemon(daemon_);
}

}  // namespace tresk
