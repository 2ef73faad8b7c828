#pragma once

#include <functional>
#include <string>

namespace tresk {

struct Settings {
    std::string service_url;  // ends with "/"
    std::string site_url;     // ends with "/"
    std::string store_url;
    std::string salt;
    std::string advert_unit;
};

// Looks a variable up as getenv does: null when it is not set.
using Environment = std::function<const char*(const char* name)>;

// The build's defaults, overridden by the environment if one is given.
Settings load_settings(const Environment& environment = {});

}  // namespace tresk
