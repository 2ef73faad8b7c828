/*
 * Builds the custom table screen and fits it to the window's shape. The constructor creates the
 * panel, the rule editor and the buttons once, mostly without a final place, and size_objects then
 * places the panel and the rules from kLayouts. Update calls size_objects whenever the aspect has
 * changed, so it must be able to run again over the same nodes.
 */
#include "lobby/CustomTable.h"

namespace tresk {
namespace {

struct Layout {
    Spot panel;
    float row_scale;
    RuleEditor::Positions rules;
};

// Sets eight rules in two columns and centres the ninth between them: with left -15 and right 225
// it stands at x 105.
constexpr Layout upright(Spot panel, float row_scale, float left, float right, float switches_y,
                         float winner_y) {
    return {panel,
            row_scale,
            {{{left, 260},
              {right, 260},
              {left, 145},
              {right, 145},
              {left, 30},
              {right, 30},
              {left, switches_y},
              {right, switches_y},
              {(left + right) / 2, winner_y}}}};
}

// The upright layouts have five rows 115 apart, from 260 down to -200. The last one is 900 wide
// but only 750 high, so it takes three rows of three, listed row by row in the same order of
// rules.
constexpr AspectLayouts<Layout> kLayouts{
    upright({{0, -10}, {475, 900}}, 0.8f, 0, 200, -85, -200),
    upright({{0, -10}, {550, 900}}, 0.85f, -5, 215, -85, -200),
    upright({{0, 0}, {600, 900}}, 0.85f, -15, 225, -85, -200),
    Layout{{{0, 18}, {900, 750}},
           1,
           {{{-125, 160},
             {125, 160},
             {375, 160},
             {-125, 10},
             {125, 10},
             {375, 10},
             {-125, -140},
             {125, -140},
             {375, -140}}}},
};

Node& add_main_panel(Scene& scene) {
    add_background(scene);
    Node& panel = add_panel(scene.canvas(), "MainPanel", {});
    add_label(panel, "Title", {{}, {420, 56}}, "Custom Table", kTitleLook).anchor(kTop, {0, -52});
    add_label(panel, "Hint", {{}, {420, 30}}, "Set the house rules for you and your friends",
              kCaptionLook)
        .anchor(kTop, {0, -100});
    return panel;
}

}  // namespace

// The rule editor is given the panel and the sounds, so both members must stay declared ahead of
// rules_.
CustomTable::CustomTable(Scene& scene)
    : scene_(scene),
      sounds_(scene),
      aspect_(scene, "Thin Verticle"),
      MainPanel(add_main_panel(scene)),
      rules_(scene, MainPanel, sounds_, {{250, 300, 500}, 300}) {
    add_button(MainPanel, "BackButton", {{}, {160, 70}}, "Back", [this] {
        Select_Table();
    }).anchor(kBottom, {-122, 84});
    add_button(
        MainPanel, "ContinueButton", {{}, {224, 70}}, "Continue", [this] { Continue_Click(); },
        ButtonStyle::Primary)
        .anchor(kBottom, {90, 84});
    add_icon_button(scene.canvas(), "MenuButton", {}, "home", [this] {
        main_menu();
    }).anchor(kTopRight, {-55, -50});
}

void CustomTable::size_objects() {
    const Layout& layout = aspect_.choose(kLayouts);
    put(MainPanel, layout.panel);
    rules_.place(layout.rules, layout.row_scale);
}

}  // namespace tresk
