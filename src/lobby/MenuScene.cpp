/*
 * Builds the nodes of the main menu and lays them out for the window's shape. The constructor
 * makes them, largely without places, and size_objects gives places and sizes from the tables,
 * both at the start and when the shape changes. Tables and nodes are joined by name alone, so a
 * node renamed in one has to be renamed in the other. The page has its own canvas; the New Game
 * dialog, the menu panel and the error popup stand on the scene's.
 */
#include <array>

#include "lobby/AnalyticsStarter.h"
#include "lobby/Menu.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

// One value for each band of window shapes: very thin, upright, sideways.
template <typename T>
using ByBand = std::array<T, 3>;

struct Part {
    std::string_view path;
    ByBand<Spot> spots;
};

// For parts resized by a factor and not by a new size, so that their contents grow along.
struct Scaled {
    Vec2 position;
    float scale;
};

constexpr Vec2 kItem{230, 48};

// clang-format off
constexpr std::array<Part, 13> kPageParts{{
    // These follow the window's width.
    {"MidMenuBG",    {{{{0, 18}, {0, 220}},      {{0, 38}, {0, 220}},       {{0, -1}, {0, 200}} }}},
    {"MidMenu2BG",   {{{{0, -168}, {0, 152}},    {{0, -148}, {0, 151}},     {{0, -162}, {0, 121}}}}},
    {"BottomMenuBG", {{{{0, -294}, {0, 100}},    {{0, -273}, {0, 100}},     {{0, -272}, {0, 100}}}}},
    {"line2",        {{{{0, -92.5f}, {0, 1}},    {{0, -72.5f}, {0, 1}},     {{0, -101}, {0, 1}}}}},
    {"line3",        {{{{0, -244}, {0, 1}},      {{0, -223}, {0, 1}},       {{0, -222}, {0, 1}}}}},

    {"Logo",         {{{{0, 218}, {200, 82.5f}}, {{0, 239}, {200, 82.5f}},  {{0, 212}, {300, 125}}}}},
    {"StudioBanner", {{{{0, 126}, {292, 32}},    {{0, 168}, {310, 34}},     {{0, 100}, {402, 44}}}}},
    {"HowtoPlay",    {{{{0, 56}, kItem},         {{0, 94}, kItem},          {{-150, 22}, kItem}}}},
    {"Messages",     {{{{0, -4}, kItem},         {{0, 29}, kItem},          {{-150, -45}, kItem}}}},
    {"SoundOn",      {{{{0, -61}, {230, 42}},    {{0, -31}, {230, 42}},     {{150, -10}, kItem}}}},
    {"Button1",      {{{{-95, -266}, {85, 33}},  {{-109, -247}, {102, 35}}, {{-109, -245}, {102, 35}}}}},
    {"Button2",      {{{{0, -266}, {96, 33}},    {{0, -247}, {107, 35}},    {{0, -245}, {107, 35}}}}},
    {"Button3",      {{{{95, -266}, {85, 33}},   {{109, -247}, {102, 35}},  {{109, -245}, {102, 35}}}}},
}};
// Measured from the top right corner, where the button is anchored, hence the negative offsets.
constexpr ByBand<Spot> kMenuButton     {{{{-25, -24}, {40, 40}}, {{-25, -24}, {40, 40}}, {{-32, -30}, {50, 50}}}};
constexpr ByBand<Scaled> kAvatar       {{{{31, -25}, 0.6f},      {{31, -25}, 0.6f},      {{38, -30}, 0.75f}}};
// Used when there is no game to resume. In the first band the larger button is centred at -170,
// about midway between -136 and -203, where the two buttons would stand.
constexpr ByBand<Spot> kNewGameAlone   {{{{0, -170}, {277, 77}}, {{0, -150}, {277, 77}}, {{0, -164}, {277, 77}}}};
// With a game to resume, the first two bands put this button above the other: 60 high at -136, it
// ends at -166, and resume begins at -173. Sideways they stand next to each other: 277 wide at
// -164 and 164, they leave 51 between them.
constexpr ByBand<Spot> kNewGameBeside  {{{{0, -136}, {230, 60}}, {{0, -116}, {230, 60}}, {{-164, -164}, {277, 77}}}};
constexpr ByBand<Spot> kResume         {{{{0, -203}, {230, 60}}, {{0, -183}, {230, 60}}, {{164, -164}, {277, 77}}}};

constexpr ByBand<Spot> kPlayModeBox    {{{{0, 25}, {475, 625}},  {{0, 25}, {525, 625}},  {{0, 25}, {700, 700}}}};
constexpr std::array<Part, 5> kPlayModeParts{{
    {"PlayModeHeader",     {{{{0, 135}, {350, 100}},  {{0, 135}, {400, 100}},  {{0, 150}, {400, 100}}}}},
    {"PlayModeOrText",     {{{{0, -95}, {350, 100}},  {{0, -95}, {400, 100}},  {{0, -95}, {400, 100}}}}},
    {"PlayComputerButton", {{{{105, 15}, {200, 85}},  {{115, 15}, {215, 85}},  {{135, 25}, {250, 90}}}}},
    {"OnlineButton",       {{{{-105, 15}, {200, 85}}, {{-115, 15}, {215, 85}}, {{-135, 25}, {250, 90}}}}},
    {"EnterCode",          {{{{-65, -214}, {280, 85}}, {{-77, -215}, {290, 94}}, {{-82, -228}, {356, 106}}}}},
}};
// The button is built 120 by 85 and only scaled, to match the field beside it: 1.25 makes it 150
// by about 106, the height of EnterCode in that band. The field ends at -82 + 178 = 96 and the
// button starts at 185 - 75 = 110.
constexpr ByBand<Scaled> kJoinButton   {{{{145, -214}, 1}, {{155, -215}, 1.1f}, {{185, -228}, 1.25f}}};
// A slash leads to a child of a child; the caption of a button is its child Text.
constexpr std::array<std::pair<std::string_view, ByBand<float>>, 5> kPlayModeFonts{{
    {"Title",                   {42, 42, 46}},
    {"PlayModeHeader",          {36, 42, 42}},
    {"PlayModeOrText",          {36, 42, 42}},
    {"PlayComputerButton/Text", {27, 28, 31}},
    {"OnlineButton/Text",       {28, 28, 31}},
}};
// clang-format on

constexpr Color kShade = rgb(0x04140E);

void lay_out(Node& parent, const Part& part, std::size_t band) {
    Node& node = parent.child(part.path);
    node.anchored_position = part.spots[band].position;
    // The first five page parts are stretched across the page, so their width of 0 adds nothing to
    // the page's own and only the height counts.
    node.size_delta = part.spots[band].size;
}

// Runs in the initializer list of Menu, because the header is built on this page. The shapes get
// no places here; size_objects sets them.
Node& add_page(Scene& scene) {
    add_background(scene);
    Node& page = scene.add_canvas(640, 300);
    const auto add_band = [&](std::string name, Color top, Color bottom = {}) {
        add_shape(page, std::move(name), {}, {.fill = top, .fill_bottom = bottom}).stretch_across();
    };
    add_band("MidMenuBG", kShade.faded(0.01f), kShade.faded(0.22f));
    add_band("MidMenu2BG", kShade.faded(0.36f));
    add_band("BottomMenuBG", kShade.faded(0.22f), kShade.faded(0.01f));
    add_band("line2", theme::kPrimary.faded(0.4f));
    add_band("line3", theme::kPrimary.faded(0.4f));
    add_image(page, "Logo", {}, {.art = "logo"});
    add_label(page, "StudioBanner", {}, "Pinochle for three", {21, theme::kText, FontStyle::Title});
    return page;
}

// The page's units are larger than those that the kit is drawn for.
Node& fit_to_page(Node& button, float font_size) {
    button.shape->radius = 11;
    button.shape->shadow = 3;
    button.child("Text").text->size = font_size;
    return button;
}

}  // namespace

Menu::Menu(Scene& scene)
    : scene_(scene),
      account_(scene.prefs(), scene.device().secrets),
      sounds_(scene),
      page_(add_page(scene)),
      header_(scene, page_, [this] { Click_Profile(); }, {64, {16, 13, 11}}) {
    scene.add_component<AnalyticsStarter>(scene);
    add_icon_button(page_, "MenuButton", {}, "menu", [this] { show_menu(); })
        .anchor(kTopRight, {})
        .set_scale(0.9f);
    add_items();
    add_play_mode();
    add_menu_panel();
    ErrorPopup = &add_message_popup(
        scene.canvas(), "ErrorPopup", "Check the code",
        "A game code has five letters or digits. Ask the friend who opened the game.");
}

void Menu::add_items() {
    const auto add_item = [&](std::string name, std::string_view caption, std::string_view action,
                              float font_size) -> Node& {
        // The lambda keeps action as a view, so callers have to pass text that lasts as long as
        // the button, as literals do.
        return fit_to_page(add_button(page_, std::move(name), {{}, kItem}, caption,
                                      [this, action] { OnButton(action); }),
                           font_size);
    };
    with_icon(add_item("HowtoPlay", "How to Play", "HowtoPlay", 19), "help")
        .child("Text")
        .text->align = kLeft;
    Node& messages = with_icon(add_item("Messages", "Messages", "Messages", 19), "mail");
    messages.child("Text").text->align = kLeft;
    MessageCount = &add_shape(messages, "MessageCount", {{86, 0}, {34, 26}},
                              {.fill = theme::kRed, .radius = theme::kRound});
    add_label(*MessageCount, "Text", {}, "", {.size = 16, .style = FontStyle::Bold}).stretch(3);
    // Stays hidden until Get_User_Info reports at least one unread message.
    MessageCount->active = false;

    Node& sound =
        add_shape(page_, "SoundOn", {}, {.fill = theme::kPanel.faded(0.75f), .radius = 11});
    add_icon(sound, "Image", {{-91, 0}, {24, 24}}, "sound-on");
    add_label(sound, "Label", {{-14, 0}, {120, 30}}, "Sound",
              {19, theme::kText, FontStyle::Bold, kLeft});
    // The member points to the switch, while the node named SoundOn is the row around it, which
    // kPageParts places.
    SoundOn = &add_switch(sound, "Switch", {78, 0}, [this](bool on) {
                   toggle_sound(on);
               }).set_scale(0.56f);

    Node& newgame = add_button(
        page_, "newgame", {{}, {230, 60}}, "New Game", [this] { Click_New_Game(); },
        ButtonStyle::Primary);
    fit_to_page(newgame, 27);
    // Built in any case; size_objects hides it when there is no game to resume.
    add_item("resume", "Resume", "Resume", 27);
    for (Node* small : {&add_item("Button1", "Options", "Options", 15),
                        &add_item("Button2", "Statistics", "Stats", 15),
                        &add_item("Button3", "Rate", "Rate", 15)}) {
        small->child("Text").stretch(4);
    }
}

void Menu::add_play_mode() {
    const auto close_new_game = [this] { PlayerMode->active = false; };
    PlayerMode = &add_popup(scene_.canvas(), "PlayerMode", {}, "New Game", close_new_game);
    // kPlayModeParts and kPlayModeFonts name children of this inner panel, so the controls go into
    // it and not into the popup.
    Node& PlayModeBox = PlayerMode->child("Panel");
    add_close_button(PlayModeBox, close_new_game);
    add_label(PlayModeBox, "PlayModeHeader", {}, "Choose a table");
    add_button(
        PlayModeBox, "OnlineButton", {}, "Online", [this] { Play_Online(); }, ButtonStyle::Primary);
    add_button(
        PlayModeBox, "PlayComputerButton", {}, "Computer", [this] { Play_Computer(); },
        ButtonStyle::Primary);
    add_label(PlayModeBox, "PlayModeOrText", {}, "or join a friend", {.color = theme::kMuted});
    EnterCode = &add_field(PlayModeBox, "EnterCode", {}, "Game code");
    EnterCode->text->size = 36;
    EnterCode->input->on_submit = [this] { Click_Join(); };
    add_button(PlayModeBox, "JoinButton", {{}, {120, 85}}, "Join", [this] { Click_Join(); });
}

void Menu::add_menu_panel() {
    const auto hide_menu = [this] { MenuPanel->active = false; };
    MenuPanel = &add_popup(scene_.canvas(), "MenuPanel", {420, 400}, "Tresk", hide_menu);
    Node& panel = MenuPanel->child("Panel");
    add_close_button(panel, hide_menu);
    // size_objects leaves this panel alone, so the buttons stand 86 apart in every band.
    const Vec2 size{340, theme::kButtonSize.y};
    with_icon(add_button(panel, "LinkButton", {{0, 50}, size}, "Website", [this] { link_click(); }),
              "globe");
    with_icon(add_button(panel, "PrivacyButton", {{0, -36}, size}, "Privacy",
                         [this] { Privacy_Click(); }),
              "shield");
    with_icon(add_button(panel, "QuitButton", {{0, -122}, size}, "Quit", [this] { quit(); }),
              "log-out");
}

void Menu::size_objects() {
    // Kept for Update, which lays the page out again only when the scene's value differs from this
    // one.
    aspect = scene_.aspect();
    // A window of 9 by 20 gives 0.45 and the first band, 9 by 16 gives 0.56 and the second. A
    // square gives 1 and falls in the last, with the wide ones.
    const std::size_t band = aspect < 0.51f ? 0 : aspect < 1 ? 1 : 2;
    for (const Part& part : kPageParts) lay_out(page_, part, band);
    put(page_.child("MenuButton"), kMenuButton[band]);
    header_.place(kAvatar[band].position, kAvatar[band].scale);
    Node& resume = page_.child("resume");
    // Set before newgame is placed, as that choice reads it.
    resume.active = resume_game();
    put(resume, kResume[band]);
    put(page_.child("newgame"), (resume.active ? kNewGameBeside : kNewGameAlone)[band]);

    Node& box = PlayerMode->child("Panel");
    put(box, kPlayModeBox[band]);
    for (const Part& part : kPlayModeParts) lay_out(box, part, band);
    for (const auto& [path, sizes] : kPlayModeFonts) box.child(path).text->size = sizes[band];
    box.child("JoinButton").set_scale(kJoinButton[band].scale).anchored_position =
        kJoinButton[band].position;
}

}  // namespace tresk
