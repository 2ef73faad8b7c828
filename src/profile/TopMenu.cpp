/*
 * Builds a corner button and the panel of entries under it, and handles their clicks. Both
 * constructors end in build(), which creates the nodes and sets the MenuButton and Menu pointers
 * that the other methods follow without a check. Update() hangs the panel under the button again
 * before it looks at the back key.
 */
#include "profile/TopMenu.h"

#include <array>

#include "core/SceneNames.h"
#include "ui/Popup.h"
#include "ui/Sounds.h"

namespace tresk {
namespace {

struct Destination {
    std::string_view caption;
    std::string_view icon;
    std::string_view scene;
};

constexpr std::array kDestinations{
    Destination{"Main Menu", "home", scenes::kMenu},
    Destination{"Options", "settings", scenes::kOptions},
    Destination{"Statistics", "stats", scenes::kStats},
    Destination{"How to Play", "help", scenes::kHowToPlay},
};

constexpr Vec2 kEntrySize{290, 68};
constexpr float kMargin = 18;

}  // namespace

TopMenu::TopMenu(Scene& scene) : scene_(scene) {
    std::vector<Entry> entries;
    for (const Destination& to : kDestinations) {
        // The current screen is left out, so the options screen lists the other three destinations
        // and Quit.
        if (to.scene == scene.name()) continue;
        entries.push_back({to.caption, to.icon, [this, to] { Change_Scene(to.scene); }});
    }
    entries.push_back({"Quit", "log-out", [this] { exit_game(); }});
    build(entries);
}

TopMenu::TopMenu(Scene& scene, const std::vector<Entry>& entries) : scene_(scene) {
    build(entries);
}

void TopMenu::build(const std::vector<Entry>& entries) {
    Node& canvas = scene_.canvas();
    MenuButton = &add_icon_button(canvas, "MenuButton", {}, "menu", [this] { top_button_click(); });
    MenuButton->anchor(kTopRight, {-55, -50});

    // The width is an entry and a margin on either side: 290 + 2 * 18 = 326.
    Menu =
        &add_popup(canvas, "TopMenu", {kEntrySize.x + 2 * kMargin, 0}, {}, [this] { hide_menu(); });
    Node& panel = Menu->child("Panel");
    panel.destroy_children();
    panel.list = VerticalList{.spacing = 12, .padding = kMargin};
    for (const Entry& entry : entries) {
        // The action is copied, because the entry list may be gone by the time of the click. The
        // panel closes first, so the action finds it closed.
        const auto choose = [this, action = entry.action] {
            Menu->active = false;
            action();
        };
        Node& button = add_button(panel, "Entry", {{}, kEntrySize}, entry.caption, choose);
        with_icon(button, entry.icon).child("Text").text->align = kLeft;
    }
}

void TopMenu::Update() {
    hang_panel();
    // The panel has already been hung by now, so it follows the button even while ads_on holds the
    // back key.
    if (!scene_.back_pressed() || ads_on) return;
    scene_.load(scenes::kMenu);
}

// Below the button, in whichever corner that is.
void TopMenu::hang_panel() {
    Node& panel = Menu->child("Panel");
    panel.pivot = MenuButton->anchor_min;
    // Half the button's width towards its side of the screen: for a button 80 wide, 40 to the
    // right at pivot x 1, 40 to the left at 0, and nothing at 0.5.
    const float outwards = (panel.pivot.x - 0.5f) * MenuButton->size().x;
    panel.anchor(panel.pivot, MenuButton->anchored_position + Vec2{outwards, -46});
}

// The setting is read each time, since the options screen changes it under this bar.
void TopMenu::play_button_sound() const {
    Sounds(scene_).button();
}

void TopMenu::top_button_click() {
    play_button_sound();
    Menu->active = !Menu->active;
}

void TopMenu::hide_menu() {
    play_button_sound();
    Menu->active = false;
}

void TopMenu::Change_Scene(std::string_view scene_name) {
    play_button_sound();
    scene_.load(scene_name);
}

void TopMenu::exit_game() {
    scene_.device().shell.quit();
}

}  // namespace tresk
