#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tresk::service {

struct Refusal {
    int status;
    const char* body;
    const char* allow = nullptr;  // for a 405, the methods that the target takes
};

// Turns away, before any work, what no client of the service sends: a Host of a name that a web
// page has steered to this address, and methods that could reach further than a link or a form.
class Gate {
  public:
    // The site's host is a name of the service; so are the loopback names when `loopback`.
    Gate(std::string_view site_url, bool loopback);

    // `host` is null when the request has none.
    std::optional<Refusal> check(std::string_view method, std::string_view target,
                                 const char* host) const;

  private:
    bool names_us(std::string_view host) const;

    std::vector<std::string> names_;
};

}  // namespace tresk::service
