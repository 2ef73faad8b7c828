#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tresk::service {

// A sender's networks, narrowest first, as an IPv6 /64, /56 and /48. A limit per sender holds at
// each of them, each wider one taking twice the share of the one within it, so that one host with
// many /64s is one sender at the wider prefixes.
using Networks = std::vector<std::string>;

constexpr std::size_t share_at(std::size_t limit, std::size_t level) {
    return limit << level;
}

struct Request {
    std::string target;  // the path and query as they were sent: "/apps/login.php?p=...&k=..."
    std::map<std::string, std::string> form;  // the fields of a POST
    // The sender's address, for the limits: an IPv6 address stands for its /64.
    std::string peer;
    Networks networks;  // `peer` first
};

// A request made in process names its peer alone.
inline Networks networks_of(const Request& request) {
    return request.networks.empty() ? Networks{request.peer} : request.networks;
}

struct Answer {
    int status = 200;
    std::string content_type = "text/plain; charset=utf-8";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // beyond those of every answer
};

// A field that a form may hold, and how long it may grow.
struct FieldLimit {
    std::string_view name;
    std::size_t longest;
};

// The fields of a multipart form that a target takes. Empty: the target takes no body.
using FormFields = std::span<const FieldLimit>;

}  // namespace tresk::service
