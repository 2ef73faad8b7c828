/*
 * Checks how cards and stored looks turn into pictures, and how the meld bench deals a hand and
 * raises its meld. Pictures are compared by the name of their art, so nothing is drawn. The bench
 * is driven through its buttons and read back from its texts, and its result is compared with the
 * one the game's own rules give for the same cards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Common.h"
#include "core/ComputerBurying.h"
#include "core/MeldTallyClass.h"
#include "harness/HeadlessApp.h"
#include "ui/BGMGR.h"
#include "ui/Card.h"

namespace tresk {
namespace {

// The node must already have an image.
std::string art_of(const Node& node) {
    return node.image->picture.art;
}

TEST(CardObject, ShowsThePictureOfItsState) {
    Node table;
    Card card(table, {0, Rank::Ten, Suit::Clubs}, {.card_back = 3, .card_face = 1});
    // Disabling a card that lies face down leaves its back showing; the dimmed picture appears
    // only once it is face up.
    card.Disable();
    EXPECT_EQ(art_of(card.node()), "back/3");
    EXPECT_FALSE(card.isenabled());
    card.Enable();
    // Enabling shows the face although the card does not count as face up, so the picture and the
    // flag are separate.
    EXPECT_EQ(art_of(card.node()), "face/1/2/4");
    EXPECT_FALSE(card.faceUp());
    card.SetFaceUp();
    card.Disable();
    EXPECT_EQ(art_of(card.node()), "dimmed/1/2/4");

    card.node().z = 9;
    card.RaiseUp();
    EXPECT_EQ(card.node().local_position(), (Vec2{5, 15}));
    // Going back to the hand resets the depth as well as the position: z was 9 and becomes 0.
    card.returnHand();
    EXPECT_EQ(card.node().local_position(), Vec2{});
    EXPECT_EQ(card.node().z, 0);
}

TEST(StoredLook, AppliesOnlyWhatIsStoredAndNeverLeavesItsTables) {
    Node background, face, back;
    // Background 6 is stored but falls back to 0, and no card back is stored, so that node gets no
    // image at all.
    Preferences prefs({{"BGID", 6}, {"CFID", 1}});
    BGMGR(prefs, background, {&face}, {&back}).Start();
    EXPECT_EQ(art_of(background), "background/0");
    EXPECT_EQ(art_of(face), "face/1/1/5");
    EXPECT_FALSE(back.image);

    // 39 is the last avatar; numbers past either end become 0.
    EXPECT_EQ(avatar_picture(39).art, "avatar/39");
    EXPECT_EQ(avatar_picture(40).art, "avatar/0");
    EXPECT_EQ(avatar_picture(-1).art, "avatar/0");
    EXPECT_EQ(robot_picture(2).art, "robot/2");
}

TEST(MeldBench, DealsAHighHandAndRaisesItsMeld) {
    World world;
    HeadlessApp app(world);
    app.launch(scenes::kMeldBench);
    const Node& hand_area = app.engine().scene().canvas().child("HandArea");
    // Cards rest 100 above or below the middle of the area, so any other height means a raised
    // one.
    const auto raised = [&] {
        return std::ranges::count_if(hand_area.children(), [](const auto& card) {
            return std::abs(card->local_position().y) != 100;
        });
    };

    // Without a hand there is nothing to tally, and no points may appear.
    app.tap("Tally melds");
    EXPECT_FALSE(app.shows("meld points"));

    app.tap("High hand");
    EXPECT_FALSE(app.shows("meld points"));
    // The deal is random, so the hand is read back from the screen and the expected meld is worked
    // out from it.
    const CardList hand =
        Common::Card_List_From_CSV(app.text_of("CardList"), full_deck(true)).cards;
    ASSERT_EQ(hand.size(), 25u);
    const PlayerMeldClass melds = MeldTallyClass::actual_melds(hand, choose_trump(hand), true);
    EXPECT_GE(melds.points, 100);

    app.tap("Tally melds");
    EXPECT_EQ(app.text_of("MeldResults"), std::to_string(melds.points) + " meld points...");
    EXPECT_EQ(raised(), std::ssize(melds.meldcards));

    // A new deal must clear the old points and put all 25 cards back at rest.
    app.tap("Next hand");
    EXPECT_FALSE(app.shows("meld points"));
    EXPECT_EQ(hand_area.children().size(), 25u);
    EXPECT_EQ(raised(), 0);
}

}  // namespace
}  // namespace tresk
