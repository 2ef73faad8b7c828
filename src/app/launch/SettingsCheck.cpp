/*
 * Checks the settings in turn and throws at the first that fails, so the player sees a single
 * complaint.
 */
#include "app/launch/SettingsCheck.h"

#include <stdexcept>

#include "desktop/Urls.h"

namespace tresk {
namespace {

constexpr std::size_t kSaltLength = 10;

void require(bool holds, const char* complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

// Names of pages are appended to it.
bool is_web_folder(const QUrl& url) {
    // After a folder that ends in '?a=1', an appended 'x' would only change the query to 'a=1x'
    // and never reach the path.
    return is_web_url(url) && !url.hasQuery() && !url.hasFragment();
}

}  // namespace

void check_settings(const Settings& settings) {
    const QUrl service = strict_url(settings.service_url);
    // The form comes before the scheme, so that a mistyped address is not reported as a missing
    // https.
    require(is_web_folder(service),
            "TRESK_SERVICE_URL must be a web address such as https://example.org/apps/");
    require(is_private_channel(service),
            "TRESK_SERVICE_URL must use https unless the service runs on this machine.");
    require(is_web_folder(strict_url(settings.site_url)),
            "TRESK_SITE_URL must be a web address such as https://example.org/");
    require(is_web_url(strict_url(settings.store_url)),
            "TRESK_STORE_URL must be a web address such as https://example.org/store");
    require(settings.salt.size() == kSaltLength, "TRESK_SALT must be ten characters long.");
}

}  // namespace tresk
