/*
 * Drives the engine with presses, moves, wheel turns and typed text, and checks which widget
 * answers. The widgets sit on a blank canvas around the middle of the window, where one canvas
 * unit equals one pixel, so a pointer position can be worked out from a widget's size.
 */
#include "BlankScene.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

using InputTest = BlankScene;

constexpr Vec2 kMiddle = kPhoneWindow / 2;
constexpr Spot kCentred{{}, {200, 80}};

TEST_F(InputTest, AButtonNeedsPressAndReleaseAndAPopupTakesTheTap) {
    int clicks = 0;
    // The popup is added before the button, yet once active it must take the tap ahead of it.
    Node& popup = add_popup(canvas(), "Popup", {10, 10});
    Node& button = add_button(canvas(), "Go", kCentred, "Go", [&] { ++clicks; });
    const Vec2 point = kMiddle + Vec2{50, 0};

    app.engine().press(point);
    app.engine().release({0, 0});
    button.button->interactable = false;
    app.tap_at(point);
    button.button->interactable = true;
    popup.active = true;
    app.tap_at(point);
    EXPECT_EQ(clicks, 0);

    popup.active = false;
    app.tap_at(point);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ATapDoesWhatTheButtonDidWhenItWasPressed) {
    std::string heard;
    Node& button = add_button(canvas(), "Go", kCentred, "Go", [&] { heard += "a"; });
    app.engine().press(kMiddle);
    // The press has already picked the handler that adds a, so the release runs that one and this
    // handler waits for the next tap.
    button.button->on_click = [&] { heard += "b"; };
    app.engine().release(kMiddle);
    app.tap_at(kMiddle);
    EXPECT_EQ(heard, "ab");
}

TEST_F(InputTest, AListScrollsByWheelAndDragAndClipsItsRows) {
    Node& list = add_list(canvas(), "List", {{}, {300, 300}}, 0);
    std::vector<int> tapped;
    for (int i = 0; i < 10; ++i) {
        add_button(list.child("Content"), "Row", kCentred, "", [&, i] {
            tapped.push_back(i);
        }).preferred_height = 100;
    }
    // The view is 300 high with rows of 100, so its middle shows row 1. The wheel moves the rows
    // on by 300, to row 4. The drag brings them back by 100, to row 3, and its release clicks
    // nothing. Position 0 is the end of the list, where rows 7 to 9 show and 8 is in the middle.
    app.tap_at(kMiddle);
    app.tap_at(kMiddle + Vec2{0, 200});  // a row lies there, but outside the view
    app.engine().wheel(kMiddle, -300);
    app.tap_at(kMiddle);

    app.engine().press(kMiddle);
    app.engine().move(kMiddle + Vec2{0, 100});
    app.engine().release(kMiddle + Vec2{0, 100});
    app.tap_at(kMiddle);

    list.scroll->position = 0;
    app.tap_at(kMiddle);
    EXPECT_THAT(tapped, testing::ElementsAre(1, 4, 3, 8));
}

TEST_F(InputTest, AHandlerMayDestroyItsOwnWidget) {
    Node& button = add_button(canvas(), "Go", kCentred, "Go", {});
    std::string trace;
    // Forty characters do not fit a string's inner buffer, so reading text after destroy would
    // touch freed memory if the handler died with its button.
    button.button->on_click = [&, text = std::string(40, 'x')] {
        button.destroy();
        trace = text;
    };
    app.tap("Go");
    EXPECT_EQ(trace.size(), 40);
    EXPECT_EQ(app.find("Go"), nullptr);
}

TEST_F(InputTest, AToggleGroupKeepsOneOnAndASliderFollowsThePointer) {
    Node& first = add_switch(canvas(), "First", {0, 200}, {});
    Node& second = add_switch(canvas(), "Second", {0, 300}, {});
    first.toggle->group = second.toggle->group = "Faces";
    // The second tap on Second must leave it on, since a group does not let its chosen toggle go
    // off.
    for (const char* name : {"First", "Second", "Second"}) app.tap(name);
    EXPECT_FALSE(first.toggle->isOn);
    EXPECT_TRUE(second.toggle->isOn);

    std::vector<float> values;
    add_slider(canvas(), "Slider", kCentred, [&](float value) { values.push_back(value); });
    // The slider is 200 wide and starts 100 left of the middle, so this press gives 50 / 200 =
    // 0.25. The move ends far beyond the right end and is held at 1.
    app.engine().press(kMiddle - Vec2{50, 0});
    app.engine().move(kMiddle + Vec2{900, 300});
    EXPECT_THAT(values, testing::ElementsAre(0.25f, 1));
}

TEST_F(InputTest, TabWalksTheFieldsAndAPasswordIsNeverDrawn) {
    Node& name = add_field(canvas(), "Name", {{0, 100}, kCentred.size}, "Name");
    Node& password = add_field(canvas(), "Password", kCentred, "");
    password.input->password = true;
    app.type("Name", "Ann");
    app.engine().focus_next_field(false);
    app.engine().edit_field("sé");
    // With two fields, the second step wraps round to Name.
    app.engine().focus_next_field(false);
    EXPECT_EQ(app.engine().frame().editor->text.text, "Ann");

    std::vector<std::string> drawn;
    for (const DrawItem& item : app.engine().frame().items) {
        if (const auto* text = std::get_if<Text>(&item.what)) drawn.push_back(text->text);
    }
    // Two dots stand for two characters, although é takes two bytes. The text of Name is not among
    // the items because the focused field is handed over in the frame's editor.
    EXPECT_THAT(drawn, testing::ElementsAre("●●"));

    add_popup(canvas(), "Popup", {10, 10}).active = true;
    app.engine().edit_field("behind the popup");
    EXPECT_EQ(name.input->text, "Ann");
}

}  // namespace
}  // namespace tresk
