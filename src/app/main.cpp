/*
 * Reads the command line, checks the settings and runs the window until it closes. Help and
 * version are answered before any setting is read. In play() the order matters: the application
 * before anything is drawn, the profile's lock before the device that uses its folder, and the
 * first scene after the wait for the session key. An exception on the way becomes one line on the
 * standard error.
 */
#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QPointer>
#include <cstdlib>
#include <iostream>

#include "app/launch/CommandLine.h"
#include "app/launch/ProfileFolder.h"
#include "app/launch/SettingsCheck.h"
#include "art/Art.h"
#include "core/Account.h"
#include "core/SceneNames.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Window.h"
#include "game/Scenes.h"
#include "platform/Version.h"

namespace tresk {
namespace {

constexpr int kIconSize = 128;
// Long enough to type the password of a locked keyring.
constexpr std::chrono::seconds kLongestWaitForKey{20};
constexpr std::chrono::seconds kNoticeableWait{1};

// Qt aborts, with a page of advice about plug-ins, when it finds no display.
void exit_without_display(QtMsgType type, const QMessageLogContext&, const QString&) {
    // Lesser messages are dropped while this handler is in place.
    if (type != QtFatalMsg) return;
    std::cerr << "tresk: Cannot open a window. Is there a display, and is DISPLAY set?\n";
    // Ends the process at once; after a return Qt would go on to abort.
    std::_Exit(EXIT_FAILURE);
}

QIcon app_icon() {
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    ImagePainter(art_svg).paint(painter, {.picture = {"app-icon"}}, pixmap.rect(), Quality::Exact);
    // The painter would otherwise still be active on the pixmap while the icon is made from it.
    painter.end();
    return pixmap;
}

// Screens ask for the session key from their start. A player without an account has none, and
// is spared the keyring's questions.
void wait_for_session_key(DesktopDevice& device) {
    if (!Account(device.prefs, device.secrets).user_id()) return;
    QEventLoop waiting;
    // The answer may come after the time limit, when the loop is gone. The pointer is then null
    // and nothing happens.
    device.secrets.read([loop = QPointer(&waiting)] {
        if (loop) loop->quit();
    });
    // Both timers are bound to the loop, so an answer within a second also cancels the notice.
    QTimer::singleShot(kNoticeableWait, &waiting,
                       [&] { device.overlay.show_notice("Waiting for your keyring..."); });
    QTimer::singleShot(kLongestWaitForKey, &waiting, &QEventLoop::quit);
    waiting.exec();
}

int play(const CommandLine& command, const Settings& settings, char* program) {
    ConsoleLog log(command.verbose);
    // Qt sees just the program's name, as the options are already read. It keeps a reference to
    // this count, which must outlive the application.
    int argument_count = 1;
    qInstallMessageHandler(exit_without_display);
    const QApplication application(argument_count, &program);
    qInstallMessageHandler(nullptr);
    if (!command.verbose) QLoggingCategory::setFilterRules("*=false");
    QApplication::setDesktopFileName("tresk");
    QApplication::setWindowIcon(app_icon());

    const ProfileFolder profile(command.profile);
    DesktopDevice device(settings, profile.dir(), log);
    Window window(device.interfaces, device.overlay, all_scenes(), art_svg);
    window.setWindowTitle(command.profile.isEmpty() ? "Tresk"
                                                    : "Tresk - " + profile.dir().dirName());
    window.on_first_frame = [&] {
        log.write("First frame");
        device.audio.load();
    };
    window.show();
    wait_for_session_key(device);
    // The player can close the window during the wait, which runs an event loop of its own.
    if (!window.isVisible()) return EXIT_SUCCESS;
    window.load(command.meld_bench ? scenes::kMeldBench : scenes::kMenu);
    return QApplication::exec();
}

int run(int argc, char** argv) {
    const CommandLine command = parse_command_line(QStringList(argv, argv + argc));
    if (command.help || command.version) {
        std::cout << (command.help ? kUsage : version_line());
        return EXIT_SUCCESS;
    }
    const Settings settings = load_settings(std::getenv);
    check_settings(settings);
    return play(command, settings, argv[0]);
}

}  // namespace
}  // namespace tresk

int main(int argc, char** argv) {
    try {
        return tresk::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tresk: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
