/*
 * Lays out the meld bench and connects it to its controller. The areas and text nodes are made
 * first, because the controller takes references to them, and the buttons last, because they call
 * the controller.
 */
#include "ui/MeldSQCScene.h"

#include "ui/Kit.h"
#include "ui/MeldSQC.h"

namespace tresk {
namespace {

constexpr float kWidth = 1540;      // a row of thirteen cards and a margin
// Cards run from x -800 to 520 in this area, so an origin at 140 centres them on the canvas, from
// -660 to 660.
constexpr Vec2 kHandArea{140, 40};  // the rows reach further to the left of their origin
constexpr Vec2 kButtonSize{300, 76};

}  // namespace

std::unique_ptr<Behaviour> build_meld_bench(Scene& scene) {
    scene.set_min_width(kWidth);
    add_background(scene);
    Node& canvas = scene.canvas();
    add_label(canvas, "Title", {{0, 490}, {600, 60}}, "Meld bench", kTitleLook);
    Node& panel = add_panel(canvas, "Controls", {{0, -360}, {1120, 320}});

    const MeldSQC::Objects objects{
        .DeckArea = canvas.add("DeckArea", {0, 355}),
        .HandArea = canvas.add("HandArea", kHandArea),
        .MeldResults = add_label(panel, "MeldResults", {{0, 105}, {1040, 60}}, "", kTitleLook),
        .CardList = add_field(panel, "CardList", {{0, 20}, {1040, 70}}, "Card ids"),
    };
    auto controller = std::make_unique<MeldSQC>(scene, objects);

    // The buttons keep this plain pointer. It stays valid when the unique_ptr is returned, as the
    // object itself doesn't move, but the caller must keep the controller alive for as long as the
    // buttons can be pressed.
    MeldSQC* bench = controller.get();
    add_button(panel, "NextHand", {{-370, -85}, kButtonSize}, "Next hand",
               [bench] { bench->next_hand(); });
    add_button(panel, "HighHand", {{0, -85}, kButtonSize}, "High hand",
               [bench] { bench->get_high_hand(); });
    add_button(
        panel, "TallyMelds", {{370, -85}, kButtonSize}, "Tally melds",
        [bench] { bench->tally_melds(); }, ButtonStyle::Primary);
    return controller;
}

}  // namespace tresk
