/*
 * Builds the addresses of the game service and turns its HTTP responses into `Answer` values.
 * `send_request` and `send_plain` differ in how they form the request, and both hand it to
 * `exchange`, which does the waiting and logs a transport failure.
 */
#include "ui/ServiceClient.h"

#include "core/Common.h"

namespace tresk {
namespace {

Task<Answer> exchange(Scene& scene, HttpRequest request) {
    auto transfer = scene.send(std::move(request));
    HttpResponse response = co_await transfer;
    Answer answer;
    answer.failed = response.failed();
    if (answer.failed) {
        scene.log(response.error);
    } else {
        answer.text = std::move(response.body);
    }
    co_return answer;
}

// Keeps the task in its own frame until it has finished, and drops the answer. `exchange` still
// logs a failure.
Routine forget(Task<Answer> request) {
    co_await request;
}

}  // namespace

int Answer::number(std::string_view tag) const {
    return Common::get_xml_int(text, tag);
}

std::string Answer::field(std::string_view tag) const {
    return Common::get_xml_data(text, tag);
}

std::string request_url(const Settings& settings, std::string_view endpoint,
                        std::string_view text) {
    // The digest is taken over the encoded text, not the raw one, so `p` must go into the address
    // exactly as it was digested.
    const std::string p = Common::base64encode(text);
    return Common::Get_Base_URL(settings) + std::string(endpoint) + "?p=" + p +
           "&k=" + Common::keyed_digest(settings.salt, p);
}

// Keeps both tags and puts eight stars between them whatever the key's length: "<sk>abc</sk>"
// becomes "<sk>********</sk>".
std::string without_key(std::string_view text) {
    constexpr std::string_view kOpen = "<sk>";
    const std::size_t start = text.find(kOpen);
    const std::size_t end = text.find("</sk>", start);
    if (start == text.npos || end == text.npos) return std::string(text);
    const std::size_t value = start + kOpen.size();
    return std::string(text.substr(0, value)) + "********" + std::string(text.substr(end));
}

std::string address_for_log(const Settings& settings, std::string_view endpoint,
                            std::string_view text) {
    // The key has to be masked before encoding, as its tags can't be found in the encoded text.
    // The digest is therefore that of the masked text and differs from the one sent.
    return request_url(settings, endpoint, without_key(text));
}

// Not a coroutine itself: the address is built before it returns, so `endpoint` and `text` need
// not outlive the call.
Task<Answer> send_request(Scene& scene, std::string_view endpoint, std::string_view text,
                          int timeout_seconds) {
    return exchange(scene, {request_url(scene.device().settings, endpoint, text), timeout_seconds});
}

Task<Answer> send_plain(Scene& scene, std::string_view path, std::vector<FormField> form) {
    // The path is joined on without a slash, so the base address has to end in one.
    const std::string url = Common::Get_Base_URL(scene.device().settings) + std::string(path);
    return exchange(scene, {.url = url, .form = std::move(form)});
}

void send_and_forget(Scene& scene, std::string_view endpoint, std::string_view text) {
    scene.start(forget(send_request(scene, endpoint, text)));
}

}  // namespace tresk
