#include "service/http/Exchange.h"

#include <utility>

#include "service/Uploads.h"

namespace tresk::service {
namespace {

constexpr std::size_t kLargestBody = kLargestPicture + 4096;
constexpr std::size_t kFormBuffer = 4096;

MHD_Result take_form_piece(void* request, MHD_ValueKind, const char* name, const char* /*file*/,
                           const char* /*type*/, const char* /*encoding*/, const char* data,
                           std::uint64_t /*offset*/, std::size_t size) {
    if (!name) return MHD_NO;
    static_cast<Request*>(request)->form[name].append(data, size);
    return MHD_YES;
}

}  // namespace

Exchange::Exchange(MHD_Connection* connection, const char* target, const std::string& policy)
    : request{.target = target ? target : ""}, connection_(connection), policy_(policy) {}

Exchange::~Exchange() {
    if (form_reader_) MHD_destroy_post_processor(form_reader_);
}

bool Exchange::take_headers() {
    return !std::exchange(has_headers_, true);
}

bool Exchange::take_body(std::string_view piece) {
    if (body_size_ == 0) {
        form_reader_ =
            MHD_create_post_processor(connection_, kFormBuffer, take_form_piece, &request);
    }
    body_size_ += piece.size();
    if (body_size_ > kLargestBody) return false;
    form_is_whole_ = form_is_whole_ && form_reader_ &&
                     MHD_post_process(form_reader_, piece.data(), piece.size()) == MHD_YES;
    return true;
}

void Exchange::end_body() {
    if (form_reader_ &&
        MHD_destroy_post_processor(std::exchange(form_reader_, nullptr)) != MHD_YES) {
        form_is_whole_ = false;
    }
    if (!form_is_whole_) answer = {.status = MHD_HTTP_BAD_REQUEST, .body = "Broken form\n"};
}

MHD_Result Exchange::send_answer() {
    MHD_Response* response = MHD_create_response_from_buffer(
        answer->body.size(), answer->body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer->content_type.c_str());
    // Polls repeat their address, and some answers hold a session key.
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    MHD_add_response_header(response, MHD_HTTP_HEADER_X_CONTENT_TYPE_OPTIONS, "nosniff");
    if (answer->content_type.starts_with("text/html")) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_SECURITY_POLICY, policy_.c_str());
    }
    if (allow_) MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, allow_);
    const MHD_Result result = MHD_queue_response(connection_, answer->status, response);
    MHD_destroy_response(response);
    return result;
}

MHD_Result Exchange::refuse(const Refusal& refusal) {
    answer = {.status = refusal.status, .body = refusal.body};
    allow_ = refusal.allow;
    return send_answer();
}

}  // namespace tresk::service
