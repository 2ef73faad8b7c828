/*
 * Checks how a computer player values its hand and turns that into bids. The tests follow the
 * steps of the reckoning: points for meld before trump is named, the likely trump and its tricks,
 * and the hope of what the widow may add. Then set_computer_bids() is checked for the two limits
 * it gives a seat, and computer_bid() for the call it makes from such limits.
 */
#include "core/ComputerBidding.h"

#include <gtest/gtest.h>

#include "core/MeldTallyClass.h"
#include "core/TestCards.h"

namespace tresk {
namespace {

using enum Suit;

TEST(ComputerBidding, MeldBeforeTrump) {
    // The run ATKQJ is worth 15 with its king and queen included. In the last row aces in four
    // suits give 10 and jacks in four suits give 4; the second ace of each suit adds nothing.
    const std::pair<const char*, int> cases[] = {
        {"H:KKQQ", 4},
        {"H:KKQ", 2},
        {"H:KKKQQQ", 2},
        {"S:ATKQJ", 15},
        {"S:QQ D:JJ", 30},
        {"S:QQQ D:JJJ", 60},
        {"S:AAJ H:AAJ C:AAJ D:AAJ", 14},
    };
    for (const auto& [hand, points] : cases) {
        EXPECT_EQ(MeldTallyClass::preliminary_meld_points(cards(hand), true), points) << hand;
    }
}

TEST(ComputerBidding, LikelyTrumpAndItsTricks) {
    // Length alone does not decide: five hearts with a run beat six spades. Where two suits are
    // alike, the later one is chosen in these rows, clubs or diamonds over hearts, yet an empty
    // hand gives spades.
    const struct {
        const char* hand;
        Suit trump;
        int points;
    } cases[] = {
        {"", Spades, 3},
        {"H:A", Hearts, 2},
        {"H:AATKQ9 S:A C:A", Hearts, 18},
        {"H:AATTKKQQJ", Hearts, 20},
        {"H:ATKQJ S:AAKK99", Hearts, 15},
        {"H:ATKQJ9 S:ATKQJ", Hearts, 15},
        {"H:ATKQ S:AJ99", Hearts, 12},
        {"H:AK9 C:AK9", Clubs, 6},
        {"H:KKQQ9 D:KKQQ9", Diamonds, 4},
        {"C:TTKQ9", Clubs, 10},
        {"C:TKQJ9", Clubs, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(likely_trump(cards(c.hand)), c.trump) << c.hand;
        EXPECT_EQ(predicted_trick_points(cards(c.hand)), c.points) << c.hand;
    }
}

TEST(ComputerBidding, HopeForTheWidow) {
    const struct {
        const char* hand;
        const char* widow;
        // At skill 2 the widow's cards make no difference: the first two rows differ in the widow
        // alone and expect the same hope. Risk 1 hopes for nothing in any row.
        std::array<int, 3> blind;   // by risk 1, 2, 3
        // At skill 3 the actual widow counts, so the jack that completes the run is worth 15 and a
        // nine nothing. In the fourth row the widow completes both a run, 15, and a double
        // pinochle, 30: risk 3 expects 45, risk 2 just the 30.
        std::array<int, 2> seeing;  // skill 3 by risk 2, 3
    } cases[] = {
        {"H:ATKQ", "H:J", {0, 8, 15}, {15, 15}},
        {"H:ATKQ", "H:9", {0, 8, 15}, {0, 0}},
        {"H:TKQJ", "H:A", {0, 0, 0}, {0, 0}},
        {"H:ATKQ D:JJ S:Q", "H:J S:Q", {0, 8, 15}, {30, 45}},
        {"D:JJ S:QQ", "", {0, 0, 0}, {0, 0}},
        {"H:ATKQ S:A C:A", "D:A", {0, 15, 10}, {10, 10}},
        {"H:ATKQ S:K C:K", "", {0, 13, 15}, {4, 4}},
        {"H:ATKQ S:KQ C:KQ", "", {0, 8, 15}, {8, 8}},
        {"H:AK S:AK C:AK", "", {0, 10, 10}, {4, 4}},
        {"H:AQ S:AQ C:AQ", "", {0, 8, 10}, {2, 2}},
        {"H:A S:A C:A", "", {0, 6, 10}, {0, 0}},
        {"H:K S:K C:K", "", {0, 3, 6}, {4, 4}},
        {"H:Q S:Q C:Q", "", {0, 2, 3}, {2, 2}},
    };
    for (const auto& c : cases) {
        const auto hope = [&](int risk, int skill) {
            return MeldTallyClass::predicted_meld_points(cards(c.hand), risk, skill,
                                                         cards(c.widow));
        };
        EXPECT_EQ((std::array{hope(1, 2), hope(2, 2), hope(3, 2)}), c.blind) << c.hand;
        EXPECT_EQ((std::array{hope(2, 3), hope(3, 3)}), c.seeing) << c.hand;
    }
}

TEST(ComputerBidding, Limits) {
    const struct {
        const char* name;
        const char* hand;
        Character character;
        // A minbid of 0 means that the hand has no opening bid of its own. In the first row the
        // maxbid of 17 lies below the 19 where bidding starts, so that seat passes.
        int minbid, maxbid;
        bool double_deck = false;
        TableKind kind = TableKind::Offline;
    } cases[] = {
        {"a weak hand without hope never opens", "H:ATKQ99", {1, 1, 1}, 0, 17},
        {"hope lifts the opening to the minimum", "H:ATKQ9", {2, 3, 1}, 20, 21},
        {"hope is capped", "H:AATKQ99 C:KQ", {3, 2, 1}, 22, 36},
        {"what is in hand is not", "S:QQ D:JJ H:A99", {3, 2, 1}, 34, 38},
        {"double deck", "S:QQQQ D:JJJJ H:ATKQJ", {3, 2, 1}, 35, 125, true},
        {"online, aggression 2", "H:ATKQJ", {0, 2, 0}, 27, 29, false, TableKind::Online},
        {"a robot", "H:ATKQJ", {}, 27, 31, false, TableKind::Online},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table starts with the remains of an earlier auction, a bid of 50, a high bidder and
        // a seat that has passed, to show that set_computer_bids() clears them as well as setting
        // the limits.
        TableState table{
            .rules = {.double_deck = c.double_deck}, .current_bid = 50, .high_bidder = 2};
        table.seat(1).player_passed = true;
        table.seat(3) = {.hand = cards(c.hand), .character = c.character};
        set_computer_bids(table, c.kind);
        EXPECT_EQ(table.seat(3).minbid, c.minbid);
        EXPECT_EQ(table.seat(3).maxbid, c.maxbid);
        // One below the minimum of 20, so that the first bid can be the minimum itself.
        EXPECT_EQ(table.current_bid, 19);
        EXPECT_EQ(table.high_bidder, 0);
        EXPECT_FALSE(table.seat(1).player_passed);
    }
}

TEST(ComputerBidding, OpensRaisesAndPasses) {
    TableState table{.rules = {.bid_increment = 2}};
    table.seat(2) = {.minbid = 24, .maxbid = 30};
    // At 18 the seat opens with its minbid, 24, and from 24 it raises by the increment to 26. The
    // maxbid of 30 is compared with the current bid, not with the call, so at 29 it still says 31;
    // at 30 it passes, which is the empty optional.
    const std::pair<int, std::optional<int>> calls[] = {{18, 24}, {24, 26}, {29, 31}, {30, {}}};
    for (const auto& [current, call] : calls) {
        table.current_bid = current;
        EXPECT_EQ(computer_bid(table, 2), call) << current;
    }
}

}  // namespace
}  // namespace tresk
