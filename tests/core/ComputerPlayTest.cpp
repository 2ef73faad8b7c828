/*
 * Pins down the computer player's decisions, from naming trump and burying cards to choosing a
 * card for a trick. Hands are written as short card text, and most answers are compared in the
 * same form. The trick tests go through choice(), which lays out a small table from a Position and
 * asks for one card.
 */
#include <gtest/gtest.h>

#include "core/ComputerBurying.h"
#include "core/ComputerTricks.h"
#include "core/TestCards.h"
#include "platform/headless/HeadlessDevice.h"

namespace tresk {
namespace {

using enum Suit;

TEST(ComputerBurying, Trump) {
    const std::pair<const char*, Suit> cases[] = {
        {"S:ATKQJ H:ATKQJ", Hearts}, {"S:ATKQJ9 H:ATKQJ", Spades}, {"S:AAKKQQ C:ATKQJ", Clubs},
        {"H:A9 C:A9 S:99", Clubs},   {"H:K9 D:K9", Diamonds},      {"H:KQ9 S:AA", Hearts},
    };
    for (const auto& [hand, trump] : cases) EXPECT_EQ(choose_trump(cards(hand)), trump) << hand;
}

// The longest suit of up to three cards goes, so D:TT9 is preferred to C:T9, while four hearts are
// too many. Cards that meld stay, such as the marriage in H:KQ9 or the diamond jack beside the
// spade queen.
TEST(ComputerBurying, Void) {
    const std::pair<const char*, const char*> cases[] = {
        {"H:A99 C:99J", "C:99J"},   {"H:9 C:T9 D:TT9", "D:TT9"}, {"H:KQ9 C:T", "C:T"},
        {"S:Q D:J99 H:T9", "H:T9"}, {"S:K H:K C:K D:K", ""},     {"H:TT99", ""},
    };
    for (const auto& [hand, buried] : cases) {
        EXPECT_EQ(written(create_void(cards(hand), Spades)), buried) << hand;
    }
}

TEST(ComputerBurying, GivesUpMeldsAndTrumpLast) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:ATKQJ9 H:ATKQJ9 D:K", "H:9J D:K H:TQKA C:9JQKAT"},
        {"S:QQ D:JJ C:TK9 H:A", "H:A C:9K S:Q D:JJ S:Q C:T"},
        {"S:AJ H:AJ D:AJ C:AJ", "S:J H:J D:J C:J S:A H:A D:A C:A"},
    };
    for (const auto& [text, order] : cases) {
        CardList hand = cards(text);
        CardList buried;
        // The hand shrinks after each pick, so later picks see melds already broken: once one
        // spade queen is gone, both diamond jacks go before the other queen.
        while (!hand.empty()) {
            buried.push_back(find_weakest_card(hand, Clubs));
            std::erase(hand, buried.back());
        }
        EXPECT_EQ(written(buried), order);
    }
}

TEST(ComputerBurying, BuriesTheVoidFirstAndCountsItsCounters) {
    TableState table{.trump = Spades, .high_bidder = 3};
    table.bidder().hand = cards("S:AATTKKQQJJ99 H:AAK C:T D:AA");
    RecordedLog log;
    opponent_discard(table, &log);
    // The lone ten of clubs makes the void, and the two weakest cards fill the other places. Only
    // those two are logged, but all three count a point each, and 18 cards shrink to 15.
    EXPECT_EQ(written(table.selected_cards), "C:T H:KA");
    EXPECT_EQ(table.bidder().hand.size(), 15u);
    EXPECT_EQ(table.discardpoints, 3);
    EXPECT_EQ(log.text, "Discarding King of Hearts\nDiscarding Ace of Hearts\n");
}

// Seat 2 is to play, with clubs as trump. Seat 1 holds the cards that are still out.
struct Position {
    const char* trick;
    const char* hand;
    const char* out;
    int bidder = 1;
    const char* buried = "";
};

std::string choice(const Position& position, int skill, TableKind kind = TableKind::Offline) {
    TableState table{.turn = 2, .trump = Clubs, .high_bidder = position.bidder};
    // The id bases 0, 50, 100 and 150 keep cards of the same suit and rank distinct across the
    // hand, the trick, the other hand and the buried pile.
    table.trickcards = cards(position.trick, 50);
    table.seat(1).hand = cards(position.out, 100);
    table.seat(2).hand = cards(position.hand);
    // The buried cards reach the table only through this list, which also gets both hands but not
    // the trick.
    table.cardsinplay = cards(position.buried, 150);
    for (const Seat& seat : table.seats) {
        table.cardsinplay.insert(table.cardsinplay.end(), seat.hand.begin(), seat.hand.end());
    }
    return written({computer_choose_trick(table, table.seat(2).hand, skill, kind)});
}

TEST(ComputerTricks, ChoosesBySkill) {
    const struct {
        const char* name;
        Position position;
        const char* by_skill;
    } cases[] = {
        {"leads a plain winner", {"", "D:9 S:A", "D:T"}, "D:9 S:A S:A"},
        {"leads the trump ace", {"", "H:9 C:A9", "C:A"}, "H:9 C:A C:A"},
        {"keeps the ten from the ace", {"", "H:9 C:T", "C:A"}, "H:9 C:T H:9"},
        {"leads the ten after the aces", {"", "H:9 C:T", "C:T"}, "H:9 C:T C:T"},
        {"leads an ace early", {"", "H:A9", "C:9 S:AATTKKQQJJ9"}, "H:9 H:A H:A"},
        {"leads an ace into many trumps", {"", "H:A9", "C:AATTKKQQJ"}, "H:9 H:A H:A"},
        {"keeps an ace late", {"", "H:A9", "C:AATTKKQQ"}, "H:9 H:A H:9"},
        {"draws trumps", {"", "H:9 C:KQJ9", "C:A"}, "H:9 C:K C:9"},
        {"second, wins for sure", {"S:Q", "S:AK9", "S:T", 3}, "S:9 S:K S:A"},
        {"second, covers the bidder", {"S:Q", "S:AK9", "C:9", 1}, "S:9 S:K S:K"},
        {"second, as bidder, ducks", {"S:Q", "S:AK9", "C:9", 2}, "S:9 S:K S:9"},
        {"second, feeds a defender's ace", {"S:A", "S:TK9", "C:9", 3}, "S:9 S:9 S:K"},
        {"second, feeds a likely winner", {"S:T", "S:K9", "H:A", 3}, "S:9 S:9 S:K"},
        {"second, starves a likely loser", {"S:T", "S:K9", "C:9", 3}, "S:9 S:9 S:9"},
        {"last, wins", {"S:9J", "S:AQ9", "", 1}, "S:9 S:A S:Q"},
        {"last, the bidder led and wins", {"S:AJ", "S:TK9", "", 3}, "S:9 S:9 S:9"},
        {"last, the bidder led and loses", {"S:JA", "S:TK9", "", 3}, "S:9 S:T S:K"},
        {"last, the bidder followed and loses", {"S:AA", "S:TK9", "", 1}, "S:9 S:T S:K"},
        {"last, the bidder followed and wins", {"S:JA", "S:TK9", "", 1}, "S:9 S:9 S:9"},
        {"last, as bidder", {"S:AJ", "S:TK9", "", 2}, "S:9 S:9 S:9"},
    };
    for (const auto& c : cases) {
        // The picks of skill 1, 2 and 3 are joined in that order, so "D:9 S:A S:A" means that only
        // skill 1 passes over the ace.
        EXPECT_EQ(choice(c.position, 1) + " " + choice(c.position, 2) + " " + choice(c.position, 3),
                  c.by_skill)
            << c.name;
    }
}

TEST(ComputerTricks, OnlineDiffersInTheLeadAndTheBuriedCards) {
    const Position early{"", "H:A D:9", "S:AATTKKQQJJ99"};
    EXPECT_EQ(choice(early, 3), "H:A");
    EXPECT_EQ(choice(early, 3, TableKind::Online), "D:9");

    // The ace of clubs is in no hand, only among the buried cards. Offline play still holds the
    // ten back, while online play leads it.
    const Position ace_buried{"", "H:9 C:T", "C:9", 2, "C:A"};
    EXPECT_EQ(choice(ace_buried, 3), "H:9");
    EXPECT_EQ(choice(ace_buried, 3, TableKind::Online), "C:T");
}

TEST(ComputerTricks, WeakestCard) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:9 H:T S:K", "S:K"}, {"C:9 H:T", "H:T"}, {"S:A C:K", "C:K"},
        {"S:A C:T", "S:A"},     {"C:T S:A", "C:T"},
    };
    // The last two cases hold the same cards in reverse and expect the first one each time: a
    // trump ten and a plain ace rank equal, and list order decides.
    for (const auto& [list, weakest] : cases) {
        EXPECT_EQ(written({find_weakest_trick_card(cards(list), Clubs)}), weakest) << list;
    }
}

}  // namespace
}  // namespace tresk
