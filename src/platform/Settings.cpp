/*
 * Builds the settings from the environment, the build's values and, for two addresses, from other
 * settings. The order matters: the site falls back to the host of the service, and the store to a
 * page below the site.
 */
#include "platform/Settings.h"

namespace tresk {
namespace {

std::string as_folder(const std::string& url) {
    return url.ends_with('/') ? url : url + '/';
}

std::string host_root(const std::string& url) {
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string::npos) return url;
    return url.substr(0, url.find('/', scheme_end + 3));
}

}  // namespace

Settings load_settings(const Environment& environment) {
    const auto read = [&](const char* name, const std::string& built_in,
                          const std::string& derived = {}) -> std::string {
        const char* value = environment ? environment(name) : nullptr;
        // A variable that is set but empty counts as not set.
        if (value && *value) return value;
        return built_in.empty() ? derived : built_in;
    };
    Settings settings;
    settings.service_url = as_folder(read("TRESK_SERVICE_URL", TRESK_SERVICE_URL));
    settings.site_url =
        as_folder(read("TRESK_SITE_URL", TRESK_SITE_URL, host_root(settings.service_url)));
    settings.store_url = read("TRESK_STORE_URL", TRESK_STORE_URL, settings.site_url + "store");
    settings.salt = read("TRESK_SALT", TRESK_SALT);
    settings.advert_unit = read("TRESK_ADVERT_UNIT", TRESK_ADVERT_UNIT);
    return settings;
}

}  // namespace tresk
