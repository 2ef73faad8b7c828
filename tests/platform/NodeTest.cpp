/*
 * Checks node geometry, moves between parents, copies and canvas scaling with numbers that can be
 * worked out by hand. A node's place follows from its parent's size and pivot and from its own
 * anchor and offsets, so the tests change one of these and compare the result in local or screen
 * units.
 */
#include "BlankScene.h"

namespace tresk {
namespace {

using NodeTest = BlankScene;

TEST_F(NodeTest, AnchorsPivotAndOffsetsAgree) {
    Node& panel = canvas().add("Panel", {}, {400, 200});
    Node& bar = panel.add("Bar", {}, {0, 50}).anchor(kTop, {0, -30}).stretch_across(10);
    EXPECT_EQ(bar.size(), (Vec2{380, 50}));
    // The panel is 200 high with its pivot in the middle, so its top is at 100, and 30 below that
    // is 70. The width above is 400 less 10 on either side.
    EXPECT_EQ(bar.local_position(), (Vec2{0, 70}));

    bar.set_offsets({30, bar.offset_min().y}, bar.offset_max());
    panel.set_size({600, 200});
    panel.pivot = kBottomLeft;
    // 600 - 30 - 10 leaves 560. Measured from the panel's bottom left, the bar's middle is at 30 +
    // 280 = 310 and 200 - 30 = 170.
    EXPECT_EQ(bar.size(), (Vec2{560, 50}));
    EXPECT_EQ(bar.local_position(), (Vec2{310, 170}));

    bar.set_local_position({5, 6});
    EXPECT_EQ(bar.local_position(), (Vec2{5, 6}));
}

TEST_F(NodeTest, MovingIntoAnotherParentKeepsPlaceAndSizeAndComesOutOnTop) {
    Node& from = canvas().add("From", {100, 50}).set_scale(2);
    Node& to = canvas().add("To", {}, {80, 80}).anchor(kLeft, {40, -20}).set_scale(0.5f);
    to.add("Earlier");
    Node& card = from.add("Card", {10, 10}, {114, 160});

    card.move_into(to);

    // 100 + 2 * 10 = 120 and 50 + 2 * 10 = 70. To keep a screen scale of 2 under a parent of 0.5,
    // the card's own scale has to become 4.
    EXPECT_EQ(card.screen_position(), (Vec2{120, 70}));
    EXPECT_EQ(card.screen_scale(), (Vec2{2, 2}));
    EXPECT_EQ(to.children().back().get(), &card);
    EXPECT_TRUE(from.children().empty());
}

TEST_F(NodeTest, CopiesAreIndependentAndHandlesOutliveThem) {
    Node& row = canvas().add("Row");
    row.active = false;
    row.add("Cards").add("Card").active = false;
    row.holder<int>() = 7;

    Node& copy = canvas().add_copy(row);
    const NodeHandle card = copy.child("Cards/Card");
    // The copy comes out active although row is not, while the inactive state of the nested Card
    // is kept.
    EXPECT_TRUE(copy.child("Cards").shown());
    EXPECT_FALSE(card->shown());
    EXPECT_EQ(copy.holder<int>()++, 7);
    EXPECT_EQ(row.holder<int>(), 7);

    copy.destroy();
    EXPECT_FALSE(card);
    EXPECT_NE(row.find("Cards/Card"), nullptr);
}

TEST_F(NodeTest, CanvasKeepsItsHeightUntilItWouldGetTooNarrow) {
    app.resize({1000, 570});
    EXPECT_EQ(canvas().size(), (Vec2{2000, 1140}));
    app.resize({255, 800});
    // A height of 1140 would give a width of 1140 / 800 * 255, about 363. The width is held at 510
    // instead, and the height grows to 1600.
    EXPECT_EQ(canvas().size(), (Vec2{510, 1600}));
    scene().set_min_width(1020);
    EXPECT_EQ(canvas().size(), (Vec2{1020, 3200}));
}

}  // namespace
}  // namespace tresk
