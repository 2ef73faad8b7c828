/*
 * Runs the program on a private X server and works it with xdotool. The server starts first,
 * because its display number goes into the environment that the program and every xdotool call
 * share. The constructor returns once the first frame is logged and the window lies at the
 * screen's corner with the focus, which lets click() use window positions as screen positions.
 * What the program did is read back from files in folder_.
 */
#include "RealWindow.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <stdexcept>

#include "desktop/PreferencesFile.h"

namespace tresk {

bool eventually(const std::function<bool()>& condition, int seconds) {
    // The condition is tried before the deadline is looked at, so it runs at least once, and
    // whatever it does, such as clicking, is done again about every 50 ms.
    for (const QDeadlineTimer deadline(std::chrono::seconds{seconds}); !condition();
         QThread::msleep(50)) {
        if (deadline.hasExpired()) return false;
    }
    return true;
}

RealWindow::RealWindow(const std::string& service_url) {
    // With -displayfd the server picks a free number and writes it to its output once it is ready,
    // so the first output serves both as signal and as name. -noreset keeps it from resetting when
    // its last client leaves.
    display_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1280x1200x24"});
    if (!display_.waitForReadyRead()) throw std::runtime_error("Xvfb did not start");
    environment_.insert("DISPLAY", ":" + display_.readLine().trimmed());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    // Keeps one layout unit equal to one pixel, whatever the surrounding environment says.
    environment_.insert("QT_SCALE_FACTOR", "1");
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");  // no keyring
    environment_.insert("TRESK_SERVICE_URL", QString::fromStdString(service_url));

    app_.setProcessEnvironment(environment_);
    app_.setStandardErrorFile(folder_.filePath("log"));
    app_.start(TRESK_PROGRAM, {"--verbose", "--profile", folder_.filePath("player")});
    if (!eventually([&] { return logged("First frame") > 0; }))
        throw std::runtime_error("tresk did not open its window");
    // There is no window manager to do this.
    xdotool({"search", "--onlyvisible", "--name", "Tresk", "windowmove", "--sync", "0", "0",
             "windowfocus", "--sync"});
}

RealWindow::~RealWindow() {
    // The program goes before its display, and both are waited for, so that neither still runs
    // when the folder is removed.
    app_.kill();
    app_.waitForFinished();
    display_.terminate();
    display_.waitForFinished();
}

void RealWindow::click(Vec2 point) {
    xdotool({"mousemove", QString::number(qRound(point.x)), QString::number(qRound(point.y)),
             "click", "1"});
}

void RealWindow::type(const std::string& text) {
    xdotool({"type", QString::fromStdString(text)});
}

void RealWindow::press(const char* key) {
    xdotool({"key", key});
}

int RealWindow::logged(const char* text) const {
    QFile log(folder_.filePath("log"));
    // Counts occurrences, so a line holding the text twice adds two. A log that cannot be opened
    // counts as 0, which lets the constructor poll before the file exists.
    return log.open(QIODevice::ReadOnly) ? static_cast<int>(log.readAll().count(text)) : 0;
}

Preferences RealWindow::stored() const {
    // Loads the file afresh on each call and ignores whatever message the loader reports.
    return Preferences(
        PreferencesFile(folder_.filePath("player/preferences.json"), [](const std::string&) {
        }).load());
}

void RealWindow::xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished() || tool.exitCode() != 0)
        throw std::runtime_error("xdotool failed: " + tool.readAllStandardError().toStdString());
}

}  // namespace tresk
