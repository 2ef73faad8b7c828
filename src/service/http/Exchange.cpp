/*
 * Holds one request while libmicrohttpd delivers it: reads its headers into a Heading, gathers
 * form fields from its body and sends the answer. Pieces of the body go through take_body() to
 * libmicrohttpd's form parser, which calls back through take_form_piece() into take_field(). That
 * checks each field against the limits from expect_form(), which therefore has to come before the
 * body. A broken form is only noted in form_is_whole_, and end_body() turns it into an answer.
 */
#include "service/http/Exchange.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

namespace tresk::service {
namespace {

constexpr std::size_t kFormBuffer = 4096;
// Browsers keep to HTTPS for a year after they have seen it.
constexpr const char* kStrictTransport = "max-age=31536000";

MHD_Result take_form_piece(void* exchange, MHD_ValueKind, const char* name, const char* /*file*/,
                           const char* /*type*/, const char* /*encoding*/, const char* data,
                           std::uint64_t /*offset*/, std::size_t size) {
    const bool taken = name && static_cast<Exchange*>(exchange)->take_field(name, {data, size});
    return taken ? MHD_YES : MHD_NO;
}

struct Gathered {
    const char* name;
    std::vector<std::string_view> values;
};

MHD_Result gather(void* gathered, MHD_ValueKind, const char* name, const char* value) {
    auto& [wanted, values] = *static_cast<Gathered*>(gathered);
    // Header names ignore case. A header without a value still adds an empty entry, so that
    // repeated headers are counted in full.
    if (strcasecmp(name, wanted) == 0) values.emplace_back(value ? value : "");
    return MHD_YES;
}

// RFC 9110's token: what a header name is made of.
bool is_token(std::string_view text) {
    constexpr std::string_view kSigns = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::ranges::all_of(text, [&](unsigned char letter) {
        return std::isalnum(letter) || kSigns.find(static_cast<char>(letter)) != kSigns.npos;
    });
}

struct Lines {
    std::size_t size;  // of the request's head, as it came
    bool plain = true;
};

// As sent, a value lies a colon and some spaces after its name, in the head. libmicrohttpd keeps
// a space before the colon in the name, and appends a folded line to the name, kept elsewhere.
MHD_Result check_line(void* lines, MHD_ValueKind, const char* name, std::size_t name_size,
                      const char* value, std::size_t) {
    auto& [size, plain] = *static_cast<Lines*>(lines);
    // The distance from the end of the name to the value, 2 for "Host: a". A value that lies
    // before its name wraps round to a huge number and fails too. When the head's size is unknown,
    // and so 0, no header passes.
    const std::uintptr_t gap = reinterpret_cast<std::uintptr_t>(value) -
                               reinterpret_cast<std::uintptr_t>(name + name_size);
    plain = is_token({name, name_size}) && gap >= 1 && gap <= size;
    // Stopping at the first bad line also keeps a later good one from setting `plain` back to
    // true.
    return plain ? MHD_YES : MHD_NO;
}

// Takes digits alone, to the very end: "12" gives 12, while "", "-1", "12x" and a number past 64
// bits give nothing.
std::optional<std::uint64_t> number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

Exchange::Exchange(MHD_Connection* connection, const char* target, bool over_tls)
    : request{.target = target ? target : ""},
      connection_(connection),
      raw_target_(target),
      over_tls_(over_tls) {}

Exchange::~Exchange() {
    if (form_reader_) MHD_destroy_post_processor(form_reader_);
}

bool Exchange::take_headers() {
    return !std::exchange(has_headers_, true);
}

Heading Exchange::heading(const char* method, const char* version) const {
    const std::vector<std::string_view> hosts = values(MHD_HTTP_HEADER_HOST);
    const std::vector<std::string_view> lengths = values(MHD_HTTP_HEADER_CONTENT_LENGTH);
    const std::vector<std::string_view> types = values(MHD_HTTP_HEADER_CONTENT_TYPE);
    const auto length = lengths.empty() ? std::nullopt : number(lengths.front());
    const bool chunked = !values(MHD_HTTP_HEADER_TRANSFER_ENCODING).empty();
    const MHD_ConnectionInfo* head =
        MHD_get_connection_info(connection_, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    Lines lines{.size = head ? head->header_size : 0};
    MHD_get_connection_values_n(connection_, MHD_HEADER_KIND, check_line, &lines);
    // For the target "/a" the version has to start 3 characters after raw_target_. A NUL inside
    // the target makes request.target shorter, so the two pointers differ.
    return {.method = method,
            .target = request.target,
            .host = hosts.empty() ? nullptr : hosts.front().data(),
            .hosts = hosts.size(),
            .has_body = chunked || length.value_or(0) > 0,
            .length = length,
            .lengths = lengths.size(),
            .chunked = chunked,
            .content_type = types.empty() ? "" : types.front(),
            // The version comes one space after the whole target, in the same buffer.
            .whole_target = raw_target_ && version == raw_target_ + request.target.size() + 1,
            .plain_headers = lines.plain};
}

std::vector<std::string_view> Exchange::values(const char* header) const {
    Gathered gathered{.name = header};
    MHD_get_connection_values(connection_, MHD_HEADER_KIND, gather, &gathered);
    return std::move(gathered.values);
}

bool Exchange::take_body(std::string_view piece) {
    if (body_size_ == 0) {
        // Null when libmicrohttpd cannot parse the content type, as a multipart one without a
        // boundary. The test of form_reader_ below then marks the form as broken.
        form_reader_ = MHD_create_post_processor(connection_, kFormBuffer, take_form_piece, this);
    }
    body_size_ += piece.size();
    // The limit is 0 when no form is expected, so the first byte is already too much. Counting
    // here also bounds a chunked body, which announces no length.
    if (body_size_ > largest_body(fields_)) return false;
    // Once false it stays false: later pieces are counted but no longer parsed, and the body runs
    // on to its end, where end_body() sets the answer.
    form_is_whole_ = form_is_whole_ && form_reader_ &&
                     MHD_post_process(form_reader_, piece.data(), piece.size()) == MHD_YES;
    return true;
}

bool Exchange::take_field(std::string_view name, std::string_view piece) {
    const auto limit =
        std::ranges::find(fields_, name, [](const FieldLimit& field) { return field.name; });
    if (limit == fields_.end()) return false;
    std::string& value = request.form[std::string(name)];
    // The limit is for the whole value, not for one piece: with a longest of 10 and 8 bytes
    // stored, a piece of 3 is refused before it is appended.
    if (value.size() + piece.size() > limit->longest) return false;
    value.append(piece);
    return true;
}

void Exchange::end_body() {
    // Destroying the parser also tells whether the form was complete. The null left behind keeps
    // the destructor from freeing it again. Without a body there is no reader, and the form counts
    // as whole and empty.
    if (form_reader_ &&
        MHD_destroy_post_processor(std::exchange(form_reader_, nullptr)) != MHD_YES) {
        form_is_whole_ = false;
    }
    if (!form_is_whole_) answer = {.status = MHD_HTTP_BAD_REQUEST, .body = "Broken form\n"};
}

MHD_Result Exchange::send_answer() {
    // Needs `answer` to be set. The copy lets the response outlive this Exchange.
    MHD_Response* response = MHD_create_response_from_buffer(
        answer->body.size(), answer->body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer->content_type.c_str());
    // Polls repeat their address, and some answers hold a session key.
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    MHD_add_response_header(response, MHD_HTTP_HEADER_X_CONTENT_TYPE_OPTIONS, "nosniff");
    if (over_tls_) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_STRICT_TRANSPORT_SECURITY,
                                kStrictTransport);
    }
    for (const auto& [name, value] : answer->headers) {
        MHD_add_response_header(response, name.c_str(), value.c_str());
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
