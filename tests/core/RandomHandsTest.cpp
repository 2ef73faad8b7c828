/*
 * Plays up to 600 seeded hands with the computer in every seat and checks what must hold in each.
 * deal_and_bury() prepares the table, play_trick() repeats until the hands are empty, and then the
 * points and the remaining cards are counted. All chance comes from one generator per seed, so
 * changing the order of draws changes every hand.
 */
#include <gtest/gtest.h>

#include "core/Common.h"
#include "core/ComputerBurying.h"
#include "core/ComputerTricks.h"
#include "core/Deal.h"
#include "core/MeldTallyClass.h"
#include "core/TrickRules.h"
#include "platform/Random.h"

namespace tresk {
namespace {

void deal_and_bury(TableState& table, Random& random) {
    table.reset_hand();
    Shuffle(table.Deck, random);
    // The upper bound of range() is left out, so the dealer is seat 1, 2 or 3.
    apply_deal(table, work_out_deal(table.Deck, random.range(1, 4), table.rules.double_deck));
    table.high_bidder = table.turn = random.range(1, 4);
    CardList& hand = table.bidder().hand;
    hand.insert(hand.end(), table.widow.begin(), table.widow.end());
    // Trump is chosen from the hand with the widow in it, and must be set before
    // opponent_discard() picks what to bury.
    table.trump = choose_trump(hand);
    opponent_discard(table);
}

void expect_breakdown_adds_up(const CardList& hand, Trump trump, bool double_deck) {
    const PlayerMeldClass melds = MeldTallyClass::actual_melds(hand, trump, double_deck);
    int sum = 0;
    for (const auto& row : MeldTallyClass::Meld_Breakdown(melds.meldcards, trump, double_deck)) {
        sum += row.points;
    }
    EXPECT_EQ(sum, melds.points);
    EXPECT_EQ(Common::removeDuplicates(melds.meldcards), melds.meldcards);
}

void play_trick(TableState& table, TableKind kind, Random& random) {
    for (int place = 0; place < kSeatCount; ++place) {
        if (place > 0) table.turn = next_turn(table.turn);
        const CardList& hand = table.seat(table.turn).hand;
        const PlayingCard card = computer_choose_trick(table, hand, random.range(1, 4), kind);
        // This has to come before throw_card(), which changes the hand and the trick.
        EXPECT_TRUE(Common::contains(legal_tricks(table, hand), card));
        throw_card(table, card);
    }
    // turn is still on the last player here, which who_won_trick() needs to tell who led.
    table.turn = who_won_trick(table);
    tally_trick_points(table, table.turn);
    table.trickcards.clear();
}

TEST(RandomHands, KeepEveryInvariant) {
    TableState table;
    int claims = 0;
    for (int seed = 0; seed < 600 && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SeededRandom random(seed);
        // The two remainders together pair both decks with each of the three must_throw_higher
        // values.
        table.rules = {.double_deck = seed % 2 == 1, .must_throw_higher = seed % 3};
        const TableKind kind = random.range(0, 2) ? TableKind::Online : TableKind::Offline;
        deal_and_bury(table, random);
        for (const Seat& seat : table.seats) {
            ASSERT_EQ(std::ssize(seat.hand), table.rules.hand_size());
            expect_breakdown_adds_up(seat.hand, table.trump, table.rules.double_deck);
        }

        // A claim is played out all the same, to see that it was worth what it asked.
        std::optional<std::pair<int, int>> claim;
        while (!table.seat(1).hand.empty()) {
            if (!claim && can_take_the_rest(table, table.turn)) {
                // Only the first claim is kept: the seat's points so far plus what it asks for the
                // rest.
                claim = {table.turn, table.seat(table.turn).trickpoints + claim_points(table)};
                ++claims;
            }
            play_trick(table, kind, random);
        }
        if (claim) {
            EXPECT_EQ(table.seat(claim->first).trickpoints, claim->second);
        }

        int points = table.discardpoints;
        for (const Seat& seat : table.seats) points += seat.trickpoints;
        // The single deck has 24 aces, tens and kings at one point each, so play must add one
        // more.
        EXPECT_EQ(points, table.rules.double_deck ? 50 : 25);
        // The hands are empty, so only the buried cards are left.
        EXPECT_EQ(std::ssize(table.cardsinplay), table.rules.widow_size());
    }
    // Fails if no seed ever reached the claim check.
    EXPECT_GT(claims, 0);
}

}  // namespace
}  // namespace tresk
