/*
 * Sends real mouse and key events to a Window that shows a small form, and reads the outcome from
 * a list of strings. The form's callbacks, its Update and its routine append to that list, as do
 * the callbacks of prompts and adverts, so the order of the entries shows who received an input.
 * The fixture loads the form and waits until the window is active before a test begins, because
 * key presses depend on the focus.
 */
#include "desktop/Window.h"

#include <gmock/gmock.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "desktop/DesktopDevice.h"
#include "platform/headless/HeadlessDevice.h"

namespace tresk {
namespace {

using testing::ElementsAre;

// Two fields above a button that fills the lower half of the window.
struct Form final : Behaviour {
    Form(Scene& owner, std::vector<std::string>& heard) : scene(owner), events(heard) {
        Node& name = add_field(scene.canvas(), "Name", {{0, 400}, {400, 70}}, "Name");
        Node& secret = add_field(scene.canvas(), "Secret", {{0, 300}, {400, 70}}, "Password");
        secret.input->password = true;
        secret.input->max_length = 6;
        // Refers to the two nodes themselves, so it may be called only while the scene keeps them.
        secret.input->on_submit = [&] {
            events.push_back(name.input->text + "/" + secret.input->text);
        };
        add_button(scene.canvas(), "Go", {{0, -285}, {500, 570}}, "Go", [this] {
            events.emplace_back("tap");
            scene.start(remind());
        });
    }

    void Update() override {
        if (scene.back_pressed()) events.emplace_back("back");
    }

    // Comes to its second entry with no input at all, so the window has to wake for it.
    Routine remind() {
        co_await wait(0.01);
        events.emplace_back("later");
    }

    Scene& scene;
    std::vector<std::string>& events;
};

struct WindowTest : testing::Test {
    WindowTest() {
        window.resize(540, 1140);
        window.show();
        window.load("Form");
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void click(QPoint point) { QTest::mouseClick(&window, Qt::LeftButton, {}, point); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
    // Goes straight to the widget with the focus, so a field must have been clicked or tabbed to
    // before.
    void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    // The form's positions count from the window's centre with y upwards: the field at y 400 is at
    // 1140 / 2 - 400 = 170 here. The button covers y 570 to 1140, so 1000 hits it.
    const QPoint name_field{270, 170};
    const QPoint go_button{270, 1000};

    // The order of the members matters: device is built from settings, profile and log, and window
    // from device. The window goes first at the end, while the list and the device it refers to
    // still exist.
    std::vector<std::string> events;
    QTemporaryDir profile;
    Settings settings = load_settings();
    RecordedLog log;
    DesktopDevice device{settings, profile.path(), log};
    Window window{
        device.interfaces,
        device.overlay,
        {{"Form", [this](Scene& scene) { return std::make_unique<Form>(scene, events); }}},
        [](std::string_view) { return ""; }};
};

TEST_F(WindowTest, FieldsTakeTypingPasteTabAndEnter) {
    click(name_field);
    type("Anne");
    press(Qt::Key_Home);
    type("Jo");
    type("-");
    press(Qt::Key_Tab);
    // Puts the text on the clipboard for the paste that follows. The field takes 6 characters, so
    // "pasted" is what remains.
    device.shell.share("", "pasted and too long");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.findChild<QLineEdit*>()->echoMode(), QLineEdit::Password);

    press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Must not take back any of the name that was typed before the field lost the focus.
    press(Qt::Key_Z, Qt::ControlModifier);
    type("!");
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    // Home puts "Jo" before "Anne", the dash follows at the cursor, and the "!" lands at the end
    // after the return to the field.
    EXPECT_THAT(events, ElementsAre("Jo-Anne!/pasted", "back"));
}

TEST_F(WindowTest, WakesByItselfForARoutine) {
    click(go_button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.size() == 2; }, 60'000));
    EXPECT_THAT(events, ElementsAre("tap", "later"));
}

TEST_F(WindowTest, PromptsAndAdvertsTakeAllInputUntilTheyAreClosed) {
    device.shell.prompt_rating([&] { events.emplace_back("prompt closed"); });
    // Neither "tap" nor "back" may be heard: the prompt covers the button, and Escape closes the
    // prompt without reaching the form.
    click(go_button);
    press(Qt::Key_Escape);

    device.adverts.load("", [](bool loaded) { EXPECT_FALSE(loaded); });
    EXPECT_FALSE(device.adverts.can_show());
    device.adverts.load("unit", [](bool loaded) { EXPECT_TRUE(loaded); });
    device.adverts.show([&] { events.emplace_back("advert closed"); });
    click(go_button);
    click({498, 42});
    // This Escape reaches the form as "back", so the advert must already have been closed by a
    // click.
    press(Qt::Key_Escape);
    EXPECT_THAT(events, ElementsAre("prompt closed", "advert closed", "back"));
}

TEST_F(WindowTest, GrowsBackToItsSmallestSizeWhateverShrankIt) {
    // Resizes the native window below the widget, as a window manager may do, so the widget's own
    // resize is not involved.
    window.windowHandle()->resize(200, 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(320, 400); }, 5'000))
        << window.size().width() << " x " << window.size().height();
}

TEST_F(WindowTest, OnlyWebLinksAreOpened) {
    device.shell.open_url("file:///bin/sh");
    Frame frame;
    device.overlay.cover(frame);
    // The refusal is shown as the text of the overlay's second item; std::get throws if that item
    // is of another kind.
    EXPECT_THAT(std::get<Text>(frame.items.at(1).what).text,
                testing::HasSubstr("not lead to a web"));
}

}  // namespace
}  // namespace tresk
