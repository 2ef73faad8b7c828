#include "WidowTaps.h"
#include "online/OnlineTest.h"

namespace tresk {
namespace {

TEST(Clock, PassesForTheUserAfterAWarning) {
    Party party(kThree);
    party.sit_down();
    Guest& idler = on_turn(party);
    ASSERT_TRUE(party.play_to(idler, Prompt::Bid));
    party.world.run_for(10.9);
    EXPECT_TRUE(idler.app.shows("Your Bid..."));
    party.world.run_for(0.2);
    EXPECT_TRUE(idler.app.shows("Time is running out...\n(4)"));
    party.world.run_for(4.6);
    EXPECT_TRUE(idler.app.shows("Time's up!"));
    EXPECT_TRUE(idler.sent_to("send_pass.php").empty());
    party.world.run_for(0.1);
    EXPECT_EQ(idler.sent_to("send_pass.php").size(), 1U);
    EXPECT_TRUE(idler.app.shows(idler.user.name + " (P)"));
    EXPECT_EQ(idler.prompt(), Prompt::None);
}

TEST(Clock, ABidInTheLastMomentCounts) {
    Party party(kThree);
    party.sit_down();
    Guest& slow = on_turn(party);
    ASSERT_TRUE(party.play_to(slow, Prompt::Bid));
    party.world.run_for(15.5);
    slow.app.tap("Bid_Button");
    party.world.run_for(5);
    EXPECT_EQ(slow.sent_to("send_bid.php").size(), 1U);
    EXPECT_TRUE(slow.sent_to("send_pass.php").empty());
}

TEST(Clock, BuriesForTheUserWhoThenStillNamesTrump) {
    Party party(kThree);
    party.sit_down(kOneHand);
    Guest& ann = party[0];
    ASSERT_TRUE(party.give_widow_to(ann));
    TableView& view = ann.game().view();
    for (const int index : {0, 1})
        ASSERT_TRUE(ann.app.try_tap(view.card(view.user_hand()[index]).node()));

    party.world.run_for(20.7);
    EXPECT_TRUE(ann.sent_to("send_discard.php").empty());
    party.world.run_for(4);
    EXPECT_EQ(ann.prompt(), Prompt::Trump);
    EXPECT_EQ(view.user_hand().size(), 15U);
    for (const PlayingCard card : view.user_hand()) EXPECT_FALSE(view.card(card).highlighted());
    expect_good_end(party);
}

TEST(Clock, ATapOnTheBuryingCountsOnlyOnceTheHandWithTheWidowStandsStill) {
    Party party(kThree);
    party.sit_down(kOneHand);
    Guest& ann = party[0];
    ASSERT_TRUE(party.give_widow_to(ann, [&] { return widow_joined(ann.game().view()); }));
    expect_taps_only_on_a_still_hand(party.world, ann.app, ann.game().view());
}

TEST(Clock, PlaysACardSoonerWithTheDoubleDeck) {
    for (const auto& [double_deck, seconds] : {std::pair{false, 12.75}, {true, 9.75}}) {
        Party party(kThree);
        party.sit_down({.double_deck = double_deck, .points_to_win = 1});
        Guest& ann = party[0];
        ASSERT_TRUE(party.play_to(ann, Prompt::Card));
        party.world.run_for(seconds - 0.1);
        EXPECT_EQ(ann.prompt(), Prompt::Card);
        party.world.run_for(0.2);
        EXPECT_EQ(ann.sent_to("send_trick.php").size(), 1U);
    }
}

TEST(Clock, PlaysAWholeHandForAUserWhoNeverMoves) {
    Party party(kAlone);
    party[0].plays = false;
    party.sit_down({.min_bid = 10, .points_to_win = 1});
    expect_good_end(party);
}

TEST(Clock, TheOthersWaitForTrumpAsForAnyOtherMove) {
    for (const int bidder : {0, 2}) {
        SCOPED_TRACE(bidder);
        Party party(kThree);
        party.sit_down(kOneHand);
        Guest& slow = party[bidder];
        ASSERT_TRUE(party.give_widow_to(slow));
        ASSERT_TRUE(party.play_to(slow, Prompt::Trump));
        slow.plays = false;
        party.play_until([] { return false; }, 100);
        EXPECT_EQ(slow.prompt(), Prompt::Trump);
        slow.plays = true;
        expect_good_end(party);
        for (const int seat : kSeats) {
            EXPECT_EQ(served_game(party).seating().kind(seat), service::Seating::Kind::Person);
        }
    }
}

// The first guest, with sound on, at the trump choice and standing still there.
Guest& at_the_trump_choice(Party& party) {
    Guest& ann = party[0];
    ann.app.device.prefs.set_int(pref::kSoundOn, 1);
    party.sit_down(kOneHand);
    EXPECT_TRUE(party.give_widow_to(ann));
    EXPECT_TRUE(party.play_to(ann, Prompt::Trump));
    ann.plays = false;
    return ann;
}

long clock_ticks(const Guest& guest) {
    return std::ranges::count(guest.app.device.audio.played, Sound::Clock);
}

TEST(Clock, WarnsAtTheTrumpChoiceAndWhoLetsItRunOutHasAbandonedTheGame) {
    Party party(kThree);
    Guest& ann = at_the_trump_choice(party);
    const auto ticks = [&] { return clock_ticks(ann); };
    const auto ticks_before = ticks();

    party.play_until([] { return false; }, 94.9);
    EXPECT_TRUE(ann.app.shows("Choose Trump Suit"));
    EXPECT_EQ(ticks(), ticks_before);
    party.play_until([] { return false; }, 0.2);
    EXPECT_TRUE(ann.app.shows("Time is running out...\n(10)"));
    EXPECT_EQ(ticks(), ticks_before + 1);
    party.play_until([] { return false; }, 9.9);
    EXPECT_TRUE(ann.app.shows("Time's up!"));
    EXPECT_EQ(ann.prompt(), Prompt::Trump);
    party.play_until([] { return false; }, 0.8);
    EXPECT_EQ(ann.prompt(), Prompt::None);
    EXPECT_TRUE(ann.sent_to("send_trump.php").empty());

    ASSERT_TRUE(party.play_until([&] { return !ann.error().empty(); }, 15));
    EXPECT_EQ(ann.error(), "Sorry, you have been removed from the game for inactivity.");
    const auto record = party.service.service.subjects().players.find(ann.user.id);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->abandoned, 1);
    EXPECT_EQ(record->rating, service::kFirstRating - 20);
}

TEST(Clock, NamingTrumpStopsItsClock) {
    Party party(kThree);
    Guest& ann = at_the_trump_choice(party);
    party.play_until([] { return false; }, 94.5);  // half a second before the warning
    const long ticks = clock_ticks(ann);
    ann.plays = true;
    ASSERT_TRUE(party.play_until([&] { return !ann.sent_to("send_trump.php").empty(); }, 1));

    party.play_until([] { return false; }, 20);
    EXPECT_EQ(clock_ticks(ann), ticks);
    EXPECT_EQ(ann.sent_to("send_trump.php").size(), 1U);
}

}  // namespace
}  // namespace tresk
