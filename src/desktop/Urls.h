#pragma once

#include <QUrl>
#include <string>

namespace tresk {

// Invalid for a text that would have to be mended.
QUrl strict_url(const std::string& text);

bool is_web_url(const QUrl& url);
bool is_loopback(const QUrl& url);
// Requests carry passwords, so they are encrypted unless they stay on this machine.
bool is_private_channel(const QUrl& url);

}  // namespace tresk
