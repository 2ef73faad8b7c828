/*
 * Plays whole games against the computer without a window and checks what the table shows: that
 * cards and panels stay visible in each window shape, how long a flight takes, and how taps and
 * the back key act on the hand and on the meld panels. Tests open a table, let simulated time run
 * until a prompt or condition comes up, and then compare the scene with the state of the game. The
 * deck and other preferences have to be set before the table is opened.
 */
#include <set>

#include "OfflineTable.h"
#include "TableShapes.h"
#include "table/Flights.h"

namespace tresk {
namespace {

using TableViewTest = OfflineTable;

// Where a finger lands on the node.
Vec2 centre_of(const TableView& view, const Node& node) {
    // The node has to be among those placed, since the search result is used without a check.
    const auto placed = place(view.scene.root());
    return std::ranges::find(placed, &node, &Placed::node)->rect.centre();
}

// Resizes the window to each shape and probes every card a quarter of the way in from its corner.
// The topmost node there must be the card itself, so a neighbour that covers the spot fails the
// check. Cards may stick out by less than 8 units: at an aspect of 0.5 the window is 500 wide, and
// a card may reach from -8 to 508.
void expect_hand_on_screen(HeadlessApp& app, TableView& view) {
    for (const float aspect : kNarrowestOfEachShape) {
        app.resize({1000 * aspect, 1000});
        const auto placed = place(view.scene.root());
        for (const PlayingCard card : view.user_hand()) {
            const Rect box =
                std::ranges::find(placed, &view.card(card).node(), &Placed::node)->rect;
            const Placed* hit = hit_test(placed, {box.x + box.width / 4, box.y + box.height / 4});
            EXPECT_TRUE(box.x > -8 && box.right() < 1000 * aspect + 8 && hit &&
                        hit->node == &view.card(card).node())
                << "aspect " << aspect << ", " << view.user_hand().size() << " cards";
        }
    }
}

TEST_F(TableViewTest, EveryCardOfTheHandShowsItsIndexInEveryShape) {
    // The first pass uses the deck the preferences start with, the second the one set at the end
    // of the first.
    for (int deck = 0; deck < 2; ++deck) {
        open();
        play_until(Prompt::Bid);
        expect_hand_on_screen(app, view());
        win_the_bidding(world, app, view());
        expect_hand_on_screen(app, view());
        // By now the hand has shrunk to ten cards or fewer, so the layout is tested for a short
        // hand as well as for the full ones above.
        play_until([&] { return view().canDiscard && view().user_hand().size() <= 10; });
        expect_hand_on_screen(app, view());
        switch_deck(prefs, 500);
    }
}

TEST_F(TableViewTest, ThirtyCardsShrinkOnceHoweverOftenTheyAreLaidOut) {
    switch_deck(prefs, 500);
    open();
    win_the_bidding(world, app, view());
    // The hand is laid out again at each resize. If the scale were applied to the previous result
    // instead of the original size, it would come out smaller than the value expected for a width
    // of 550.
    for (const float width : {540.0f, 550.0f}) app.resize({width, 1000});
    EXPECT_EQ(view().metrics.cards_across, 10);
    EXPECT_FLOAT_EQ(view().metrics.card_scale, 0.594f);
    EXPECT_FLOAT_EQ(view().metrics.player_hand_left, -252.3f);
}

TEST_F(TableViewTest, TheEndOfTheGameLeavesScoresNamesAndResultInView) {
    // The stored count decides which panel ends the game: with 1 left it is the offer to play
    // online, with 5 the one to play again.
    for (const auto& [prompts_left, panel] : {std::pair(1, "PlayOnline"), {5, "PlayAgain"}}) {
        prefs.set_int(pref::kWaitAskOnline, prompts_left);
        finish_as_winner("opponent1");
        world.run_for(3);
        // The turn markers must be gone too, both the ring around a seat and the bar.
        EXPECT_FALSE(rings_a_seat(view()) || fills_a_bar(view()));
        ASSERT_TRUE(app.find(panel));
        expect_clear_of_the_table(app, view(), *app.find(panel));
    }
}

TEST_F(TableViewTest, TheBidAndTrumpPanelsLeaveScoresNamesAndDirectionsInView) {
    for (int deck = 0; deck < 2; ++deck) {
        open();
        play_until(Prompt::Bid);
        expect_clear_of_the_table(app, view(), *view().objects.BidWidget);
        win_the_bidding(world, app, view());
        play_until(Prompt::Trump);
        expect_clear_of_the_table(app, view(), *view().objects.TrumpWidget);
        switch_deck(prefs, 500);
    }
}

TEST_F(TableViewTest, AFlightLandsAfterTenStepsAndCountsForEleven) {
    open();
    play_until(Prompt::Bid);
    // The card comes from another seat's hand, so it starts face down and the turn to face up can
    // be seen.
    const PlayingCard card = table().seat(2).hand.front();
    const Node& node = view().card(card).node();
    Move_Card(view(), card, *view().objects.TrickArea, {30, 40}, kToTable);
    // Ten steps of 0.016 seconds make 0.16, so at 0.159 the card is still one step short. The next
    // millisecond completes the tenth step, which lands the card and turns it over.
    world.run_for(0.159);
    EXPECT_FALSE(view().card(card).faceUp());
    EXPECT_EQ(node.layer, Layer::Flying);
    world.run_for(0.001);
    EXPECT_EQ(node.local_position(), (Vec2{30, 40}));
    EXPECT_TRUE(view().card(card).faceUp());
    // The card has landed but is still counted as moving until an eleventh step has passed.
    EXPECT_EQ(view().cards_moving, 1);
    world.run_for(0.016);
    EXPECT_EQ(view().cards_moving, 0);
}

TEST_F(TableViewTest, TheSelectionKeepsTheLastThreeCardsThroughAResize) {
    open();
    win_the_bidding(world, app, view());
    const CardList hand = view().user_hand();
    // Four taps with room for three: the oldest choice, hand[0], drops out.
    for (int i = 0; i < 4; ++i) app.try_tap(view().card(hand[i]).node());
    EXPECT_THAT(table().selected_cards, testing::ElementsAre(hand[1], hand[2], hand[3]));
    EXPECT_TRUE(app.find("PassCardsButton"));

    app.resize(kWideWindow);
    // This tap has to deselect the card. Had the resize cleared the selection, it would select the
    // card and raise it to 15 instead.
    app.try_tap(view().card(hand[1]).node());
    EXPECT_EQ(view().card(hand[1]).node().local_position().y, 0);
    // The cards that were not tapped stay raised, but two are too few to pass, so the button gives
    // way to the instruction.
    EXPECT_EQ(view().card(hand[2]).node().local_position().y, 15);
    EXPECT_FALSE(app.find("PassCardsButton"));
    EXPECT_TRUE(app.shows("Select 3 cards to discard"));
}

// The detail holds a computer player's panel, and the back key closes the detail alone.
TEST_F(TableViewTest, TheMeldWidgetWaitsWhileItsDetailIsRead) {
    open();
    std::set<int> shown;
    // Notes whose panel is showing and returns false, so it can sit inside a wait condition
    // without ending the wait.
    const auto note_panel = [&] {
        if (view().objects.MeldWidget->active) shown.insert(table().turn);
        return false;
    };
    // The panel is noted first at each check, so seat 1's is recorded even though the wait goes on
    // past it.
    play_until([&] { return note_panel() || (app.find("MeldInfoButton") && table().turn != 1); });
    const int seat = table().turn;
    app.tap_at({5, 600});
    app.tap("MeldInfoButton");
    // Thirty seconds is ample for the panels to move on by themselves, so an unchanged turn shows
    // that the open detail holds them.
    world.run_for(30);
    EXPECT_TRUE(
        app.shows("Total: " + std::to_string(table().seat(seat).melds.points) + " meld points"));
    EXPECT_EQ(table().turn, seat);
    app.back();
    EXPECT_FALSE(app.find("MeldDetailPanel"));
    EXPECT_TRUE(app.find("MeldWidget"));
    // The condition is never true, so this runs for the full 15 seconds and collects the seats
    // that follow.
    world.run_until(note_panel, 15);
    EXPECT_EQ(shown.size(), 3U);
}

// The back key closes the panel of melds, as its OK does, and leaves the table only after.
TEST_F(TableViewTest, TheBackKeyClosesTheMeldsBeforeItLeaves) {
    open();
    play_until([&] { return app.find("MeldInfoButton") != nullptr; });
    app.back();
    EXPECT_FALSE(app.find("MeldWidget"));
    // A short run gives a wrongly started change of scene time to show, and the three seconds
    // below do the same for a slower one.
    world.run_for(0.05);
    ASSERT_EQ(app.scene_name(), scenes::kTable);
    EXPECT_FALSE(view().meld_waiting);
    world.run_for(3);
    EXPECT_EQ(app.scene_name(), scenes::kTable);
}

// The panel moves on while the finger is down, and the detail is still of the seat tapped.
TEST_F(TableViewTest, TheMeldDetailIsOfThePanelThatWasPressed) {
    open();
    // The button must also accept presses, as being in the scene is not enough for the press
    // below.
    const auto melds_shown = [&] {
        const Node* info = app.find("MeldInfoButton");
        return info && info->button->interactable;
    };
    play_until(melds_shown);
    const int seat = table().turn;
    // The same node serves one panel after another, so the reference stays good while the turn
    // moves on.
    const Node& info = *app.find("MeldInfoButton");
    app.engine().press(centre_of(view(), info));
    // Waits for another seat whose points differ. With equal points the text checked below would
    // be the same for both seats and prove nothing.
    ASSERT_TRUE(world.run_until(
        [&] {
            return table().turn != seat && melds_shown() &&
                   table().seat(table().turn).melds.points != table().seat(seat).melds.points;
        },
        20));
    app.engine().release(centre_of(view(), info));
    EXPECT_TRUE(
        app.shows("Total: " + std::to_string(table().seat(seat).melds.points) + " meld points"));
}

// An OK pressed on one seat's panel and let go of on the next seat's closes neither.
TEST_F(TableViewTest, AnOkLetGoOfOnTheNextPanelLeavesThatPanelShown) {
    open();
    const auto panel_shown = [&] { return view().objects.MeldWidget->active; };
    play_until(panel_shown);
    const int seat = table().turn;
    const Node& ok = *app.find("DismissButton");
    // The press falls on one seat's panel and the release on the next one's, at the same place on
    // the screen.
    app.engine().press(centre_of(view(), ok));
    ASSERT_TRUE(world.run_until([&] { return table().turn != seat && panel_shown(); }, 20));
    const int next = table().turn;
    app.engine().release(centre_of(view(), ok));
    // Half a second gives a wrongly accepted OK time to close the panel or pass the turn.
    world.run_for(0.5);
    EXPECT_TRUE(panel_shown());
    EXPECT_EQ(table().turn, next);
}

TEST_F(TableViewTest, AnIllegalCardIsDimmedAndDoesNotPlay) {
    open();
    // Finds the first disabled card. user_hand() has to give the same list each time, because the
    // iterator from one call is compared with the end from another.
    const auto dimmed = [&] {
        return std::ranges::find_if(
            view().user_hand(), [&](PlayingCard card) { return !view().card(card).isenabled(); });
    };
    play_until([&] { return view().canDiscard && dimmed() != view().user_hand().end(); });
    // A full copy of the state, so the comparison below notices a change anywhere in the game and
    // not only in the hand.
    const TableState before = table();
    // The tap must have reached the card; otherwise the unchanged state would say nothing about
    // the rules.
    ASSERT_TRUE(app.try_tap(view().card(*dimmed()).node()));
    EXPECT_EQ(table(), before);
}

}  // namespace
}  // namespace tresk
