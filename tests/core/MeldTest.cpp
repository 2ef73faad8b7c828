/*
 * Checks how a hand's melds are found, scored and shown, with and without the double deck. One
 * test runs whole hands through actual_melds() and feeds the cards it returns to Meld_Breakdown(),
 * so those cards alone must account for the points. The others call the detectors directly, first
 * on sets repeated one to four times, then on trump marriages left over beside runs.
 */
#include <gtest/gtest.h>

#include "core/MeldTallyClass.h"
#include "core/TestCards.h"

namespace tresk {
namespace {

using namespace MeldTallyClass;
using enum Suit;

// Joins name, points and a semicolon for each row, so that one comparison covers the names, the
// points and their order.
std::string rows_of(const CardList& hand, Trump trump, bool double_deck) {
    std::string text;
    for (const MeldBreakdownClass& row : Meld_Breakdown(hand, trump, double_deck)) {
        text += row.meld_type_display + " " + std::to_string(row.points) + ";";
    }
    return text;
}

// H:ATKKQQJ is only two plain marriages when spades are trump, and without a trump the nine in
// H:KQ9 scores nothing. A card that serves two melds is shown once: in S:KQ9 D:J9 the queen counts
// for the marriage and the pinochle, for 1 + 4 + 4 = 9.
TEST(MeldTally, ScoresNamesAndShowsTheMelds) {
    const struct {
        const char* hand;
        Trump trump;
        bool double_deck;
        int points;
        const char* rows;
        const char* shown;
    } cases[] = {
        {"", Hearts, false, 0, "", ""},
        {"S:AKQTJ H:AKQ9 C:AKQ D:AKJ", Hearts, false, 31,
         "Marraiges 4;Trump Nines 1;Aces Around 10;Kings Around 8;Trump Marraiges 4;Pinochle 4;",
         "S:KQ C:KQ H:9 S:A H:A C:A D:A H:K D:K H:Q D:J"},
        {"S:KQ9 D:J9", Spades, false, 9, "Trump Nines 1;Trump Marraiges 4;Pinochle 4;",
         "S:9KQ D:J"},
        {"H:AATKKQQJ D:KQ", Hearts, false, 21, "Marraiges 2;Run 15;Extra Trump Marraiges 4;",
         "D:KQ H:ATKQJKQ"},
        {"H:KKQQ99", Hearts, false, 10, "Trump Nines 2;Trump Marraiges 8;", "H:99KKQQ"},
        {"H:ATKKQQJ", Spades, false, 4, "Marraiges 4;", "H:KKQQ"},
        {"H:KQ9", {}, false, 2, "Marraiges 2;", "H:KQ"},
        {"S:KKKKQQQ", Diamonds, true, 6, "Marraiges 6;", "S:KKKQQQ"},
        {"H:KQQQQ", Hearts, true, 4, "Trump Marraiges 4;", "H:KQ"},
        {"H:AAATTKKQQJJ", Hearts, true, 150, "Double Run 150;", "H:AAATTKKQQJJ"},
        {"H:AATTKKKKQQQQJJ", Hearts, true, 158, "Double Run 150;Extra Trump Marraiges 8;",
         "H:AATTKKKKQQQQJJ"},
        {"H:AAATTTKKKQQQJJJ", Hearts, true, 225, "Tripple Run 225;", "H:AAATTTKKKQQQJJJ"},
        {"H:AAAATTTKKKQQQJJJ", Hearts, true, 154, "Double Run 150;Extra Trump Marraiges 4;",
         "H:AAAATTTKKKQQQJJJ"},
        {"H:AAAATTTTKKKKQQQQJJJJ", Hearts, true, 300, "Quadruple Run 300;",
         "H:AAAATTTTKKKKQQQQJJJJ"},
        {"S:AAAA H:AAA C:AAA D:AAA", Hearts, true, 150, "Tripple Aces Around 150;",
         "S:AAA H:AAA C:AAA D:AAA"},
        {"S:QQ H:QQ C:QQ D:QQ", Hearts, false, 60, "Queens Abound 60;", "S:QQ H:QQ C:QQ D:QQ"},
        {"S:QQQK D:JJJ", Clubs, true, 62, "Marraiges 2;Tripple Pinochles 60;", "S:QKQQ D:JJJ"},
        {"S:QQQK D:JJJ", Clubs, false, 32, "Marraiges 2;Double Pinochles 30;", "S:QKQ D:JJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        const PlayerMeldClass melds = actual_melds(cards(c.hand), c.trump, c.double_deck);
        EXPECT_EQ(melds.points, c.points);
        EXPECT_EQ(written(melds.meldcards), c.shown);
        // The breakdown gets the meld cards, not the hand, so a card missing from them would show
        // up here as a lost row.
        EXPECT_EQ(rows_of(melds.meldcards, c.trump, c.double_deck), c.rows);
    }
}

// The copies are joined before parsing, so the ids run on and no two cards share one. They need no
// space between them, because cards() changes suit at the letter itself.
CardList times_over(const std::string& meld, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += meld;
    return cards(text);
}

TEST(MeldDetectors, EachNeedsItsNumberOfCopiesAndItsDeck) {
    using AnyDeck = MeldClass (*)(const CardList&);
    using DoubleDeck = MeldClass (*)(const CardList&, bool);
    const struct {
        const char* meld;
        AnyDeck once, twice;
        DoubleDeck thrice, four_times;
        std::array<int, 4> points;
    } families[] = {
        {"S:A H:A C:A D:A",
         has_aces_around,
         has_aces_abound,
         has_tripple_aces_around,
         has_quadruple_aces_around,
         {10, 100, 150, 200}},
        {"S:K H:K C:K D:K",
         has_kings_around,
         has_kings_abound,
         has_tripple_kings_around,
         has_quadruple_kings_around,
         {8, 80, 120, 160}},
        {"S:Q H:Q C:Q D:Q",
         has_queens_around,
         has_queens_abound,
         has_tripple_queens_around,
         has_quadruple_queens_around,
         {6, 60, 90, 120}},
        {"S:J H:J C:J D:J",
         has_jacks_around,
         has_jacks_abound,
         has_tripple_jacks_around,
         has_quadruple_jacks_around,
         {4, 40, 60, 80}},
        {"S:Q D:J",
         has_pinochle,
         has_double_pinochle,
         has_tripple_pinochle,
         has_quadruple_pinochle,
         {4, 30, 60, 90}},
    };
    for (const auto& family : families) {
        for (int times = 1; times <= 4; ++times) {
            // The inner brackets build a std::string first, since two C strings cannot be added.
            SCOPED_TRACE(family.meld + (" x" + std::to_string(times)));
            const auto detect = [&](const CardList& hand, bool double_deck) {
                // The detectors for one and two copies take no deck argument, so double_deck
                // matters only from three copies up.
                if (times <= 2) return (times == 1 ? family.once : family.twice)(hand);
                return (times == 3 ? family.thrice : family.four_times)(hand, double_deck);
            };
            CardList hand = times_over(family.meld, times);
            EXPECT_EQ(detect(hand, true).points, family.points[times - 1]);
            // Given four copies, the detector must take just the first ones, in hand order. For a
            // double pinochle those are ids 0 to 3 out of 0 to 7.
            EXPECT_EQ(detect(times_over(family.meld, 4), true).meldcards, hand);
            EXPECT_EQ(detect(hand, false).has_meld, times <= 2);
            // With the last copy one card short, the detector must find nothing rather than settle
            // for fewer copies.
            hand.pop_back();
            EXPECT_FALSE(detect(hand, true).has_meld);
        }
    }
}

TEST(MeldDetectors, CountTrumpMarriagesBeyondARun) {
    // Four trump kings and queens but only two aces, tens and jacks: enough for a double run, not
    // for a triple one.
    const CardList hand = cards("H:AATTKKKKQQQQJJ9 C:KQ");
    const MeldClass run = has_run(hand, Hearts);
    const MeldClass double_run = has_double_run(hand, Hearts);
    EXPECT_EQ(written(run.meldcards), "H:ATKQJ");
    EXPECT_EQ(double_run.points, 150);
    EXPECT_FALSE(has_tripple_run(hand, Hearts).has_meld);
    EXPECT_EQ(has_tripple_run(times_over("H:ATKQJ", 3), Hearts).points, 225);
    EXPECT_EQ(has_quadruple_run(times_over("H:ATKQJ", 4), Hearts).points, 300);

    // Only the clubs count here. The four trump pairs are scored apart, at 4 x 4 = 16.
    EXPECT_EQ(has_marraiges(hand, Hearts).points, 2);
    EXPECT_EQ(has_trump_nines(hand, Hearts).points, 1);
    EXPECT_EQ(has_trump_marraiges(hand, Hearts).points, 16);
    // The run takes one king and one queen, which leaves three pairs.
    EXPECT_EQ(written(has_extra_trump_marraiges(hand, run.meldcards, Hearts).meldcards),
              "H:KKKQQQ");
    const MeldClass beyond =
        has_extra_extra_trump_marraiges(hand, double_run.meldcards, Hearts, true);
    // Two of the four pairs belong to the double run, and the other two score 2 x 4 = 8 without
    // being listed in meldcards.
    EXPECT_EQ(beyond.points, 8);
    EXPECT_TRUE(beyond.meldcards.empty());
    EXPECT_FALSE(has_extra_extra_trump_marraiges(hand, {}, Hearts, false).has_meld);
}

}  // namespace
}  // namespace tresk
