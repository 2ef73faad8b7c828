#include <algorithm>

#include "core/Pictures.h"
#include "core/Roster.h"
#include "offline/Opponents.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

struct Layout {
    Vec2 avatar;
    float avatar_scale;
    Spot panel;
    float header_size;
    float back_x;  // beside the continue button
    float continue_x;
    float buttons_y;
    int columns;
    float cell;
    Vec2 first_cell;
    float step;
    float min_width = Scene::kCanvasMinWidth;
};

// clang-format off
constexpr AspectLayouts<Layout> kLayouts{{
    {{60, -55}, 0.8f,  {{0, -15}, {475, 825}}, 38, -115, 85,  -340, 3, 140, {-145, 230}, 145},
    {{60, -50}, 0.8f,  {{0, -35}, {550, 875}}, 38, -115, 85,  -365, 3, 150, {-155, 235}, 155},
    {{60, -50}, 0.75f, {{0, -35}, {600, 900}}, 40, -115, 85,  -375, 3, 155, {-160, 245}, 160},
    {{80, -75}, 1.25f, {{0, 0}, {900, 900}},   42, -120, 105, -350, 4, 185, {-295, 215}, 195, 1220},
}};
// clang-format on

// A portrait is drawn at this size and scaled to the cell.
constexpr float kCell = 150;

Node& add_opponents_panel(Scene& scene) {
    add_background(scene);
    Node& panel = add_panel(scene.canvas(), "OpponentsPanel", {});
    add_label(panel, "HeaderText", {{}, {0, 60}}, "Choose two opponents", kTitleLook)
        .anchor(kTop, {0, -58})
        .stretch_across(24);
    return panel;
}

}  // namespace

Opponents::Opponents(Scene& scene)
    : scene_(scene),
      sounds_(scene),
      aspect_(scene),
      OpponentsPanel(add_opponents_panel(scene)),
      header_(scene, scene.canvas(), [this] { Click_Profile(); }) {
    for (int index = 0; index < std::ssize(kRoster); ++index) add_character(index);
    add_button(OpponentsPanel, "BackButton", {{}, {160, 70}}, "Back", [this] { Back(); });
    add_button(
        OpponentsPanel, "ContinueButton", {{}, {215, 70}}, "Continue", [this] { Continue(); },
        ButtonStyle::Primary);
    add_icon_button(scene.canvas(), "MenuButton", {}, "home", [this] {
        Back();
    }).anchor(kTopRight, {-55, -50});
}

void Opponents::add_character(int index) {
    const std::string_view name = kRoster.at(index).name;
    Node& character = add_tile(OpponentsPanel, std::string(name), {{}, {kCell, kCell}});
    character.button = Button{[this, index] { OnButton(index); }};
    add_portrait(character, "Portrait", {0, 15}, 102).child("Avatar").image->picture =
        opponent_picture(index);
    add_label(character, "Name", {{0, -54}, {136, 30}}, name, {.size = 22});

    Node& frame =
        add_shape(character, "Selected", {},
                  {.radius = theme::kControlRadius, .border = theme::kPrimary, .border_width = 4})
            .stretch();
    Node& badge = add_shape(frame, "Badge", {{50, 50}, {36, 36}},
                            {.fill = theme::kPrimary, .radius = theme::kRound});
    add_icon(badge, "Check", {{}, {24, 24}}, "check", theme::kBlack);
    Characters.push_back(&character);
}

void Opponents::show_choice() {
    for (int index = 0; index < std::ssize(Characters); ++index) {
        const bool selected = std::ranges::count(selected_opponents, index) > 0;
        Characters[index]->child("Selected").active = selected;
        Characters[index]->child("Portrait").shape->fill =
            selected ? theme::kPrimary : theme::kWaiting;
    }
    OpponentsPanel.child("ContinueButton").active = two_chosen();
}

void Opponents::size_objects() {
    const Layout& layout = aspect_.choose(kLayouts);
    scene_.set_min_width(layout.min_width);
    header_.place(layout.avatar, layout.avatar_scale);
    put(OpponentsPanel, layout.panel);
    OpponentsPanel.child("HeaderText").text->size = layout.header_size;
    OpponentsPanel.child("BackButton").anchored_position = {two_chosen() ? layout.back_x : 0,
                                                            layout.buttons_y};
    OpponentsPanel.child("ContinueButton").anchored_position = {layout.continue_x,
                                                                layout.buttons_y};
    for (int k = 0; k < std::ssize(Characters); ++k) {
        const auto [row, column] = std::div(k, layout.columns);
        const Vec2 steps{static_cast<float>(column), static_cast<float>(-row)};
        Characters[k]->set_scale(layout.cell / kCell).anchored_position =
            layout.first_cell + steps * layout.step;
    }
}

}  // namespace tresk
