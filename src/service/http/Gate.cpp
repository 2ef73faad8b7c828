/*
 * Judges a request by its headers alone: check() returns nothing to let it in, or a Refusal with
 * the status and text to send. The tests run in order and the first that fails decides, beginning
 * with whether the headers can be relied on at all. The Host is compared without its port and in
 * lower case with the names that the constructor collected.
 */
#include "service/http/Gate.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tresk::service {
namespace {

constexpr std::string_view kLoopbackNames[] = {"localhost", "127.0.0.1", "[::1]"};
constexpr std::size_t kPartOverhead = 1024;  // a boundary and the headers of one part
constexpr std::string_view kMultipart = "multipart/form-data";
constexpr unsigned kLastPort = 65535;

std::string lower(std::string_view text) {
    std::string result(text);
    for (char& letter : result) letter = static_cast<char>(std::tolower(letter));
    return result;
}

bool is_port(std::string_view text) {
    unsigned port = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, port);
    return !text.empty() && error == std::errc() && last == end && port <= kLastPort;
}

// "multipart/form-data" of "Multipart/Form-Data ; boundary=x".
std::string media_type(std::string_view content_type) {
    const std::string_view type = content_type.substr(0, content_type.find(';'));
    const std::size_t end = type.find_last_not_of(" \t");
    return lower(type.substr(0, end == type.npos ? 0 : end + 1));
}

// "example.org" of "example.org:443" or "[::1]" of "[::1]:80"; nothing when it is no host.
std::optional<std::string_view> without_port(std::string_view authority) {
    // Without a closing bracket find() gives npos, and adding 1 wraps it to 0, which the test for
    // 0 below turns away along with ":80". A bare "2001:db8::1" is cut at its first colon and
    // fails because "db8::1" is no port.
    const std::size_t end =
        authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
    if (end == authority.npos || end == authority.size()) return authority;
    if (end == 0 || authority[end] != ':' || !is_port(authority.substr(end + 1))) {
        return std::nullopt;
    }
    return authority.substr(0, end);
}

// "example.org" of "https://user@example.org:8642/apps/".
std::string_view host_of(std::string_view url) {
    if (const std::size_t scheme = url.find("://"); scheme != url.npos) {
        url.remove_prefix(scheme + 3);
    }
    // The path goes first, so that an "@" in it is not taken for the end of a user name.
    url = url.substr(0, url.find_first_of("/?#"));
    if (const std::size_t user = url.rfind('@'); user != url.npos) url.remove_prefix(user + 1);
    return without_port(url).value_or("");
}

}  // namespace

Gate::Gate(std::string_view site_url, bool loopback) {
    // A site URL without a usable host adds no name; if `loopback` is false as well, every request
    // is refused.
    if (const std::string_view host = host_of(site_url); !host.empty()) {
        names_.push_back(lower(host));
    }
    if (loopback) names_.insert(names_.end(), std::begin(kLoopbackNames), std::end(kLoopbackNames));
}

std::size_t largest_body(FormFields fields) {
    std::size_t most = 0;
    // Fields of at most 100 and 200 bytes make 300 + 2 * 1024 = 2348. No fields make 0.
    for (const FieldLimit& field : fields) most += field.longest + kPartOverhead;
    return most;
}

std::optional<Refusal> Gate::check(const Heading& heading, FormFields form) const {
    if (!heading.whole_target || !heading.plain_headers) {
        return Refusal{.status = 400, .body = "Malformed request\n"};
    }
    // A proxy that read another length than ours would take a body for the next request. As after
    // every refusal from the headers, libmicrohttpd then ends the connection.
    if (heading.lengths > 1 || (heading.lengths > 0 && heading.chunked)) {
        return Refusal{.status = 400, .body = "More than one length\n"};
    }
    // Two could name two services, and a proxy might have read the other.
    if (heading.hosts > 1) return Refusal{.status = 400, .body = "More than one Host\n"};
    // Three outcomes: nothing for a Host that cannot be read, false for another name or no Host at
    // all, true for one of ours.
    const std::optional<bool> named = heading.host ? names_us(heading.host) : false;
    if (!named) return Refusal{.status = 400, .body = "Malformed Host\n"};
    if (!*named) return Refusal{.status = 421, .body = "This service has another name\n"};
    const bool takes_form = !form.empty();
    if (heading.method != "GET" && (heading.method != "POST" || !takes_form)) {
        return Refusal{.status = 405,
                       .body = "Method not allowed\n",
                       .allow = takes_form ? "GET, POST" : "GET"};
    }
    if (heading.method == "GET") {
        if (!heading.has_body) return std::nullopt;
        return Refusal{.status = 400, .body = "This request takes no body\n"};
    }
    if (media_type(heading.content_type) != kMultipart) {
        return Refusal{.status = 400, .body = "Not a multipart form\n"};
    }
    // A chunked body gives no length and passes here as 0; Exchange::take_body() holds it to
    // largest_body() as it arrives.
    if (heading.length.value_or(0) > largest_body(form)) {
        return Refusal{.status = 413, .body = "Too large\n"};
    }
    return std::nullopt;
}

std::optional<bool> Gate::names_us(std::string_view host) const {
    const std::optional<std::string_view> name = without_port(host);
    if (!name) return std::nullopt;
    return !name->empty() && std::ranges::find(names_, lower(*name)) != names_.end();
}

}  // namespace tresk::service
