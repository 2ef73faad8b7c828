/*
 * Parses addresses strictly, and judges by scheme and host whether a request may go there.
 */
#include "desktop/Urls.h"

#include <QHostAddress>

namespace tresk {

QUrl strict_url(const std::string& text) {
    return {QString::fromStdString(text), QUrl::StrictMode};
}

bool is_web_url(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == "http" || url.scheme() == "https");
}

bool is_loopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool is_private_channel(const QUrl& url) {
    return is_web_url(url) && (url.scheme() == "https" || is_loopback(url));
}

}  // namespace tresk
