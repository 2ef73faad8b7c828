#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/Request.h"

namespace tresk::service {

struct Refusal {
    int status;
    const char* body;
    const char* allow = nullptr;  // for a 405, the methods that the target takes
};

// What the gate reads of a request's headers.
struct Heading {
    std::string_view method;
    std::string_view target;
    const char* host = nullptr;  // the first; null when there is none
    std::size_t hosts = 0;
    bool has_body = false;                // a length above 0, or chunks
    std::optional<std::uint64_t> length;  // of the body, when it is given
    std::size_t lengths = 0;              // Content-Length headers
    bool chunked = false;
    std::string_view content_type;
    // What a lax reading lets through and a proxy may read otherwise: a NUL that cut the target
    // short, and a header other than a token, a colon and a value on one line (a space before the
    // colon, or a folded line).
    bool whole_target = true;
    bool plain_headers = true;
};

// The most that a form of these fields takes, with the headers and boundaries of its parts.
std::size_t largest_body(FormFields fields);

// Turns away, before any work and before a body is read, what no client of the service sends: a
// Host of a name that a web page has steered to this address, methods that could reach further
// than a link or a form, and bodies other than a form that the target takes.
class Gate {
  public:
    // The site's host is a name of the service; so are the loopback names when `loopback`.
    Gate(std::string_view site_url, bool loopback);

    // `form` is what the target takes.
    std::optional<Refusal> check(const Heading& heading, FormFields form) const;

  private:
    // Nothing when the Host is no host and port.
    std::optional<bool> names_us(std::string_view host) const;

    std::vector<std::string> names_;
};

}  // namespace tresk::service
