/*
 * Carries out what the app asks of the desktop: links, sharing, the rating prompt, staying awake,
 * quitting and adverts. Requests go to Qt or the session bus, and what the player must see goes to
 * the shared overlay. Failures end in a notice or a log line.
 */
#include "desktop/DesktopShell.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QTimer>
#include <utility>

#include "desktop/Urls.h"

namespace tresk {

bool DesktopShell::network_reachable() const {
    // A service on this machine needs no network, so the system is not asked.
    if (is_loopback(strict_url(settings_.service_url))) return true;
    // A backend is loaded only when none is there yet; if none loads, the network counts as
    // reachable.
    const bool known = QNetworkInformation::instance() ||
                       QNetworkInformation::loadDefaultBackend() ||
                       QNetworkInformation::loadBackendByName(u"glib");
    return !known || QNetworkInformation::instance()->reachability() !=
                         QNetworkInformation::Reachability::Disconnected;
}

void DesktopShell::open_url(const std::string& url) {
    // Links also come in messages, and any other scheme could start a program.
    const QUrl address(QString::fromStdString(url).trimmed());
    if (!is_web_url(address)) return overlay_.show_notice("This link does not lead to a web page.");
    if (!QDesktopServices::openUrl(address)) overlay_.show_notice("No browser could open " + url);
}

void DesktopShell::share(const std::string& /*subject*/, const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    overlay_.show_notice("Copied to the clipboard. Paste it into a message to share it.");
}

void DesktopShell::prompt_rating(std::function<void()> closed) {
    overlay_.show_rate_prompt([this] { open_url(settings_.store_url); }, std::move(closed));
}

// The desktop lifts the inhibit when the app leaves the bus.
void DesktopShell::keep_awake() {
    // The flag is set before sending, so a failed request is logged once and not repeated.
    if (std::exchange(kept_awake_, true)) return;
    auto inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver",
                                                  "/org/freedesktop/ScreenSaver",
                                                  "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QString("Tresk") << QString("Playing online");
    if (!QDBusConnection::sessionBus().send(inhibit)) log_.write("No screen saver to inhibit");
}

// Later, so that the running step ends and is saved first.
void DesktopShell::quit() {
    QTimer::singleShot(0, &QCoreApplication::quit);
}

void HouseAdverts::load(const std::string& unit, std::function<void(bool)> done) {
    // An empty unit counts as a failed load. `done` runs before `load` returns.
    loaded_ = !unit.empty();
    done(loaded_);
}

void HouseAdverts::show(std::function<void()> closed) {
    // One load allows one show. Clearing this first lets `closed` load the next advert without
    // having it wiped afterwards.
    loaded_ = false;
    overlay_.show_advert(std::move(closed));
}

}  // namespace tresk
