/*
 * Builds the nodes of the pre-game room and places them for the window's shape. build_scene runs
 * once from the constructor and fills the node pointers; size_objects writes through those
 * pointers, so it must not run earlier, and it can be repeated whenever the aspect changes. What
 * depends on the state of the game starts out hidden and is switched on by the room's logic.
 */
#include "core/SceneNames.h"
#include "lobby/FriendsWaitingRoom.h"
#include "lobby/RoomLayout.h"

namespace tresk {
namespace {

// A TextSpot holds a height and a font size. In the last layout the code's {150, 72} puts the
// display at y 150 and sets the code in size 72.
struct Layout {
    RoomFrame frame;
    RoomSeats::Layout seats;
    TextSpot header;
    float header_width;
    TextSpot code;
    TextSpot footer;
    float play_y;
};

// clang-format off
constexpr AspectLayouts<Layout> kLayouts{{
    {kRoomFrames[0], {-150, {130, 20}, 1},     {235, 32}, 430, {145, 64}, {-325, 32}, -330},
    {kRoomFrames[1], {-155, {145, 10}, 1},     {225, 32}, 430, {135, 72}, {-325, 32}, -330},
    {kRoomFrames[2], {-150, {150, 10}, 1},     {230, 36}, 480, {135, 72}, {-325, 36}, -330},
    {kRoomFrames[3], {-145, {200, 25}, 1.25f}, {250, 36}, 680, {150, 72}, {-340, 36}, -350},
}};
// clang-format on

}  // namespace

void FriendsWaitingRoom::build_scene() {
    Node& panel = *room_.panel.MainPanel;
    room_.HeaderText = &add_paragraph(panel, "HeaderText", {{}, {0, 84}}, "");
    room_.HeaderText->pivot.y = 0.3f;  // leaves a second line room above the code
    StartingText = &add_label(panel, "StartingText", {{0, 150}, {400, 44}}, "Starting the game...",
                              {.color = theme::kMuted});
    FooterText = &add_label(panel, "FooterText", {{}, {0, 48}}, "");
    // A child of the footer, 40 below it, so it follows the footer to its place in each layout and
    // needs no spot of its own.
    RobotHint = &add_label(*FooterText, "RobotHint", {{0, -40}, {430, 30}},
                           "Tap an empty seat to add a robot", kCaptionLook);
    RobotHint->active = false;

    GameCodeDisplay = &add_shape(panel, "GameCodeDisplay", {{}, {400, 88}},
                                 {.fill = theme::kWell, .radius = theme::kControlRadius});
    // The code is shifted left to leave room for the share button: 296 wide and centred at -36, it
    // ends at 112, while the button is centred at 154.
    add_label(*GameCodeDisplay, "GameCode", {{-36, 0}, {296, 84}}, "",
              {.color = theme::kPrimary, .style = FontStyle::Bold});
    add_icon_button(*GameCodeDisplay, "ShareButton", {154, 0}, "share", [this] { share(); });
    // Hidden until show_code has a code to put in, so there is nothing to share before that.
    GameCodeDisplay->active = false;

    PlayButton = &add_button(
        panel, "PlayButton", {{}, {280, 76}}, "Play", [this] { Click_Play(); },
        ButtonStyle::Primary);
    PlayButton->active = false;

    room_.menu = &scene_.add_component<TopMenu>(
        scene_, std::vector<TopMenu::Entry>{
                    {"Main Menu", "home", [this] { room_.leave_for(scenes::kMenu); }},
                    {"Profile", "person", [this] { Profile_Click(); }},
                    {"Options", "settings", [this] { room_.leave_for(scenes::kOptions); }},
                    {"Quit", "log-out", [this] { scene_.device().shell.quit(); }},
                });
    room_.menu->ads_on = true;
    room_.menu->button().anchor(kTopRight, kMenuButtonPosition);
}

void FriendsWaitingRoom::size_objects() {
    const Layout& layout = room_.aspect.choose(kLayouts);
    room_.panel.MainPanel->set_size(layout.frame.panel);
    room_.panel.TitleText->text->size = layout.frame.title_size;
    seats_.place(layout.seats);
    put(*room_.HeaderText, layout.header);
    // The width is set apart from the spot, which carries none: 430 in the narrow layouts, up to
    // 680 in the widest.
    room_.HeaderText->size_delta.x = layout.header_width;
    put(*FooterText, layout.footer);
    GameCodeDisplay->anchored_position = {0, layout.code.y};
    GameCodeDisplay->child("GameCode").text->size = layout.code.font_size;
    PlayButton->anchored_position = {0, layout.play_y};
}

}  // namespace tresk
