/*
 * Checks the rules of the table: seat numbering, dealing, legal cards, trick winners, claims,
 * surrender, scoring and the end of the game. Most tests build a small TableState for each case
 * and compare one answer. The trick tests share table_with_trick(), and those that depend on whose
 * turn it is must pass the seat themselves.
 */
#include <gtest/gtest.h>

#include "core/Common.h"
#include "core/Deal.h"
#include "core/Scoring.h"
#include "core/TestCards.h"
#include "core/TrickRules.h"
#include "platform/Random.h"

namespace tresk {
namespace {

// Clubs are trump throughout.
TableState table_with_trick(const char* trick, int turn = 1) {
    return {.turn = turn, .trump = Suit::Clubs, .trickcards = cards(trick, 100)};
}

TEST(Seats, MapBetweenServiceAndDevice) {
    EXPECT_EQ(get_local_position(1, 2), 3);
    EXPECT_EQ(get_local_position(1, 3), 2);
    for (const int mine : kSeats) {
        for (const int seat : kSeats) {
            EXPECT_EQ(get_server_position(get_local_position(seat, mine), mine), seat);
        }
    }
    EXPECT_EQ(get_local_position(-1, 2), 0);
}

TEST(Dealing, GoesRoundFromTheSeatAfterTheDealer) {
    // Seat 1 follows dealer 3. Packets of three go out from the highest id, nine cards a round, so
    // seat 1 goes on at 47 - 9 = 38. Five rounds use 45 cards and leave three for the widow.
    const Deal single = work_out_deal(full_deck(false), 3, false);
    EXPECT_EQ(Common::Card_List_CSV(single.hand(1)), "47,46,45,38,37,36,29,28,27,20,19,18,11,10,9");
    EXPECT_EQ(single.hand(2).front().id, 44);
    EXPECT_EQ(Common::Card_List_CSV(single.widow), "2,1,0");

    // Packets of five: seat 2 gets 79 to 75, seat 3 gets 74 to 70, and 69 goes to the widow before
    // seat 1 starts at 68. A round takes 16 cards, hence 69, 53, 37, 21 and 5.
    const Deal twice = work_out_deal(full_deck(true), 1, true);
    EXPECT_EQ(twice.hand(2).front().id, 79);
    EXPECT_EQ(twice.hand(3).front().id, 74);
    EXPECT_EQ(twice.hand(1).front().id, 68);
    EXPECT_EQ(Common::Card_List_CSV(twice.widow), "69,53,37,21,5");
}

TEST(Dealing, ShufflesInTwoPassesOverTheWholeDeck) {
    struct AlwaysLast final : Random {
        // Picking the last card at each step makes a pass bring it to the front: 9JQKT becomes
        // T9JQK, and the second pass gives KT9JQ.
        int range(int, int high) override { return high - 1; }
    } random;
    CardList deck = cards("S:9JQKT");
    Shuffle(deck, random);
    EXPECT_EQ(written(deck), "S:KT9JQ");
}

// An equal card does not beat: over H:KT only the ace will do, and when an ace leads, any heart is
// legal. Hearts must still beat hearts after a trump has fallen. Without the led suit a trump is
// owed, but C:9 may go under C:K, and with neither every card is legal.
TEST(TrickRules, LegalCards) {
    const struct {
        int must_throw_higher;
        const char* trick;
        const char* hand;
        const char* legal;
    } cases[] = {
        {kThrowHigherAlways, "", "H:AQ C:9", "H:AQ C:9"},
        {kThrowHigherOff, "H:KT", "H:AQ C:9", "H:AQ"},
        {kThrowHigherAlways, "H:KT", "H:ATQ C:9", "H:A"},
        {kThrowHigherAlways, "H:A", "H:AQ C:9", "H:AQ"},
        {kThrowHigherAlways, "H:Q C:A", "H:KJ C:9", "H:K"},
        {kThrowHigherTrumps, "H:K", "H:AQ C:9", "H:AQ"},
        {kThrowHigherTrumps, "C:K", "H:A C:T9", "C:T"},
        {kThrowHigherAlways, "S:9 C:K", "H:A C:T9", "C:T9"},
        {kThrowHigherAlways, "S:9", "H:A D:9", "H:A D:9"},
    };
    for (const auto& c : cases) {
        TableState table = table_with_trick(c.trick);
        table.rules.must_throw_higher = c.must_throw_higher;
        EXPECT_EQ(written(legal_tricks(table, cards(c.hand))), c.legal) << c.trick;
    }
}

TEST(TrickRules, WinnerFromEverySeat) {
    // Of two equal cards the first one played wins, and a ten beats a king.
    const std::pair<const char*, int> winning_place[] = {
        {"S:AAT", 0},       {"S:KAA", 1},       {"S:QKT", 2},    {"S:9 H:A D:A", 0},
        {"S:A H:A C:9", 2}, {"S:K C:9 S:A", 1}, {"S:A C:99", 1}, {"S:A C:9J", 2},
    };
    for (const auto& [trick, place] : winning_place) {
        for (const int leader : kSeats) {
            // turn is the last player, the seat before the leader. With leader 3 and place 1 the
            // winner is (3 - 1 + 1) % 3 + 1 = 1.
            const TableState table = table_with_trick(trick, previous_turn(leader));
            EXPECT_EQ(who_won_trick(table), (leader - 1 + place) % 3 + 1) << trick;
        }
    }
}

// The answer is no for a single card, for a plain ten even when no other hand holds its suit, and
// while another hand has a trump, even against two trump aces.
TEST(TrickRules, TheRestNeedsTwoSureCards) {
    const struct {
        const char* hand;
        const char* other;
        bool can;
    } cases[] = {{"C:9 H:A", "H:AT", true},
                 {"C:A", "H:A", false},
                 {"C:A H:T", "S:99", false},
                 {"C:AA", "C:9 S:9", false}};
    for (const auto& c : cases) {
        TableState table = table_with_trick("");
        table.seat(2).hand = cards(c.hand);
        table.seat(1).hand = cards(c.other);
        EXPECT_EQ(can_take_the_rest(table, 2), c.can) << c.hand;
    }
}

// Melds of 20 and the 25 points of the single deck reach 45 but not 46; the double deck has 50. At
// 71 the trump marriage is missing too, yet CantMakeBid is the reason given.
TEST(Scoring, Surrender) {
    const struct {
        HouseRules rules;
        int bid;
        const char* hand;
        Surrender reason;
    } cases[] = {
        {{}, 45, "", Surrender::No},
        {{}, 46, "", Surrender::CantMakeBid},
        {{.double_deck = true}, 70, "", Surrender::No},
        {{.double_deck = true, .trump_marriage = true}, 71, "", Surrender::CantMakeBid},
        {{.trump_marriage = true}, 20, "C:KK H:KQ", Surrender::NoTrumpMarriage},
        {{.trump_marriage = true}, 20, "C:KQ", Surrender::No},
    };
    for (const auto& c : cases) {
        TableState table{
            .rules = c.rules, .trump = Suit::Clubs, .current_bid = c.bid, .high_bidder = 2};
        table.bidder() = {.hand = cards(c.hand), .melds = {20}};
        EXPECT_EQ(surrender_reason(table), c.reason) << c.bid;
    }
}

// The bidder, seat 2, also counts the buried cards: 25 + 3 + 2 = 30 makes a bid of 30 and misses
// 31. A seat without trick points loses its melds, so seat 3 gets 0 instead of 8, and the bidder
// misses 25 despite melds of 25. After a surrender the others keep their melds without a trick.
TEST(Scoring, AHand) {
    using PerSeat = std::array<int, 3>;
    const struct {
        const char* name;
        int bid;
        PerSeat tricks;
        int buried;
        bool surrendered;
        bool made;
        PerSeat changes;
    } cases[] = {
        {"just made, with the buried counters", 30, {20, 3, 0}, 2, false, true, {26, 30, 0}},
        {"one short", 31, {19, 3, 1}, 2, false, false, {25, -31, 9}},
        {"enough meld but no trick", 25, {20, 0, 5}, 0, false, false, {26, -25, 13}},
        {"given up", 60, {0, 0, 0}, 1, true, false, {6, -60, 8}},
        {"given up, yet made", 20, {0, 0, 0}, 1, true, true, {6, 26, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        constexpr PerSeat kMelds{6, 25, 8};
        TableState table{.current_bid = c.bid,
                         .high_bidder = 2,
                         .discardpoints = c.buried,
                         .surrendered = c.surrendered};
        for (int i = 0; i < kSeatCount; ++i) {
            table.seats[i] = {.melds = {kMelds[i]}, .trickpoints = c.tricks[i], .score = 10};
        }
        const HandResult result = score_hand(table);
        EXPECT_EQ(result.made_bid, c.made);
        EXPECT_EQ(result.score_changes, c.changes);
        // score_hand() must also add the changes to the scores on the table, not just return them.
        for (const int seat : kSeats) EXPECT_EQ(table.seat(seat).score, 10 + c.changes[seat - 1]);
    }
}

// By default a bidder with 150 wins over a seat with 170. Under kHighScoreWins the higher score
// wins, and a tie gives winner 0. With bidtowinOn, 300 points do not end the game for a seat that
// has not bid.
TEST(Scoring, TheEndOfTheGame) {
    const struct {
        HouseRules rules;
        std::array<int, 3> scores;  // seat 2 is the bidder, and the only one to have bid
        std::optional<GameResult> result;
    } cases[] = {
        {{}, {149, 149, 0}, std::nullopt},
        {{}, {170, 150, 0}, GameResult{2, true}},
        {{}, {150, 149, 160}, GameResult{3, false}},
        {{.which_winner = kHighScoreWins}, {170, 150, 0}, GameResult{1, false}},
        {{.which_winner = kHighScoreWins}, {150, 150, 0}, GameResult{0, false}},
        {{.bidtowinOn = true}, {300, 149, 0}, std::nullopt},
        {{.bidtowinOn = true}, {300, 150, 0}, GameResult{2, true}},
    };
    for (const auto& c : cases) {
        TableState table{.rules = c.rules, .high_bidder = 2};
        for (int i = 0; i < kSeatCount; ++i) table.seats[i].score = c.scores[i];
        table.bidder().player_bid = true;
        const auto result = Game_Over(table) ? std::optional(game_result(table)) : std::nullopt;
        EXPECT_EQ(result, c.result) << testing::PrintToString(c.scores);
    }
}

}  // namespace
}  // namespace tresk
