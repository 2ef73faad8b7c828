/*
 * Checks what the online table does when a user lets the time run out while bidding, burying,
 * naming trump or playing a card. A test first brings a guest to the prompt and then runs the
 * world in steps that end just before and just after a limit, so those times count from the
 * prompt. The requests the guest has sent show whether a move was made and that it was made once.
 */
#include "WidowTaps.h"
#include "core/ComputerBurying.h"
#include "core/MeldTallyClass.h"
#include "online/OnlineTest.h"

namespace tresk {
namespace {

TEST(Clock, PassesForTheUserAfterAWarning) {
    Party party(kThree);
    party.sit_down();
    Guest& idler = on_turn(party);
    ASSERT_TRUE(party.play_to(idler, Prompt::Bid));
    // The steps add up to 10.9, 11.1, 15.7 and 15.8 seconds. The warning comes between the first
    // two and the pass between the last two, so the time is shown as up for a while before
    // anything is sent.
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
    // The countdown has ended by now, but the pass is not yet sent. The five seconds after the tap
    // show that the clock does not add a pass to the bid.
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
    // Leaves the burying half done, with two cards picked and nothing confirmed. The clock has to
    // cope with that and leave no card highlighted.
    for (const int index : {0, 1})
        ASSERT_TRUE(ann.app.try_tap(view.card(view.user_hand()[index]).node()));

    // Burying has more time than bidding: a bid would have been passed after 15.8 seconds, but
    // here nothing is sent by 20.7. The clock then buries and leaves the trump to the user.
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
    // The condition stops the party as soon as the widow has joined, when the hand may still be
    // moving.
    ASSERT_TRUE(party.give_widow_to(ann, [&] { return widow_joined(ann.game().view()); }));
    expect_taps_only_on_a_still_hand(party.world, ann.app, ann.game().view());
}

TEST(Clock, PlaysACardSoonerWithTheDoubleDeck) {
    // The seconds are the limit for a card; the prompt is checked 0.1 before it and the request
    // 0.1 after it.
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
    // One point is enough to win, so the game is short although the clock has to make the user's
    // moves.
    party.sit_down({.min_bid = 10, .points_to_win = 1});
    expect_good_end(party);
}

// A guest, with sound on, at the trump choice and standing still there.
Guest& at_the_trump_choice(Party& party, int index = 0, const HouseRules& rules = kOneHand) {
    Guest& guest = party[index];
    // Set before sitting down, because the tests count the clock's ticks among the sounds played.
    guest.app.device.prefs.set_int(pref::kSoundOn, 1);
    party.sit_down(rules);
    EXPECT_TRUE(party.give_widow_to(guest));
    EXPECT_TRUE(party.play_to(guest, Prompt::Trump));
    // Turned off only at the prompt, since the guest has to play its own way there. From here on
    // the clock alone moves for it.
    guest.plays = false;
    return guest;
}

long clock_ticks(const Guest& guest) {
    return std::ranges::count(guest.app.device.audio.played, Sound::Clock);
}

// The condition never holds, so the full time passes while the guests who still play can make
// their moves.
void stand_still(Party& party, double seconds) {
    party.play_until([] { return false; }, seconds);
}

// Gives an empty text as long as no trump has been sent, which lets a test check that the clock
// has not acted yet.
std::string named_trump(const Guest& guest) {
    const auto sent = guest.sent_to("send_trump.php");
    return sent.empty() ? "" : Common::get_xml_data(sent.back().text, "trump");
}

TEST(Clock, NamesTrumpForTheUserWhoKeepsTheSeat) {
    for (const int bidder : {0, 2}) {
        SCOPED_TRACE(bidder);
        Party party(kThree);
        Guest& slow = at_the_trump_choice(party, bidder);
        // Worked out from the hand before the time runs, as the suit the clock is expected to
        // name.
        const Suit computers = choose_trump(slow.game().view().user_hand());
        const auto ticks_before = clock_ticks(slow);

        // The steps add up to 15.9, 16.1, 20.1 and 20.8 seconds. The warning with its first tick
        // comes at about 16, five seconds later than for a bid, and the trump is sent between the
        // last two.
        stand_still(party, 15.9);
        EXPECT_TRUE(slow.app.shows("Choose Trump Suit"));
        EXPECT_EQ(clock_ticks(slow), ticks_before);
        stand_still(party, 0.2);
        EXPECT_TRUE(slow.app.shows("Time is running out...\n(4)"));
        EXPECT_EQ(clock_ticks(slow), ticks_before + 1);
        stand_still(party, 4);
        EXPECT_TRUE(slow.app.shows("Time's up!"));
        EXPECT_EQ(slow.prompt(), Prompt::Trump);
        EXPECT_EQ(named_trump(slow), "");
        stand_still(party, 0.7);
        EXPECT_EQ(slow.prompt(), Prompt::None);
        EXPECT_EQ(named_trump(slow), Common::suit_name(computers));

        // The user takes over again after the clock's choice. The seat must not have passed to a
        // computer, and no abandoned game may be on the record.
        slow.plays = true;
        expect_good_end(party);
        for (const int seat : kSeats) {
            EXPECT_EQ(served_game(party).seating().kind(seat), service::Seating::Kind::Person);
        }
        const auto record = party.service.service.subjects().players.find(slow.user.id);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->abandoned, 0);
    }
}

TEST(Clock, NamesOnlyASuitThatTheUserMayPress) {
    Party party(kThree);
    Guest& ann = at_the_trump_choice(party, 0, {.points_to_win = 1, .trump_marriage = true});
    const CardList hand = ann.game().view().user_hand();
    const auto has_marriage = [&](Suit suit) {
        return MeldTallyClass::has_suit_marraige(hand, suit);
    };
    // The test proves something only if the usual choice is a suit without a marriage; with
    // another deal it could pass without showing the rule.
    ASSERT_FALSE(has_marriage(choose_trump(hand))) << "the deal no longer shows it";

    stand_still(party, 21);
    const auto named = Common::suit_from_name(named_trump(ann));
    ASSERT_TRUE(named);
    EXPECT_TRUE(has_marriage(*named));
}

TEST(Clock, NamingTrumpStopsItsClock) {
    Party party(kThree);
    Guest& ann = at_the_trump_choice(party);
    stand_still(party, 15.5);  // half a second before the warning
    const long ticks = clock_ticks(ann);
    ann.plays = true;
    ASSERT_TRUE(party.play_until([&] { return !ann.sent_to("send_trump.php").empty(); }, 1));

    // Had the clock gone on, these twenty seconds would have brought the warning, its ticks and a
    // second trump request.
    stand_still(party, 20);
    EXPECT_EQ(clock_ticks(ann), ticks);
    EXPECT_EQ(ann.sent_to("send_trump.php").size(), 1U);
}

}  // namespace
}  // namespace tresk
