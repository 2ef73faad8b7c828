/*
 * Turns a hand into the rows of its meld detail, and those rows into a total. One MeldFinder
 * answers the lookups for a tally, and add_row keeps a result when something was found. The
 * summing function works from the finished rows, so total and detail cannot disagree.
 */
#include "core/MeldTallyClass.h"

#include "core/Common.h"
#include "core/MeldFinder.h"

namespace tresk::MeldTallyClass {
namespace {

using Rows = std::vector<MeldBreakdownClass>;

constexpr int kQuadruple = 4;
constexpr int kDouble = 2;

bool add_row(Rows& rows, std::string_view name, MeldClass meld) {
    if (meld.has_meld) rows.push_back({std::string(name), std::move(meld.meldcards), meld.points});
    return meld.has_meld;
}

// Only the largest form of a meld counts. Returns how many times over it is held, or 0.
template <typename Find>
int add_largest(Rows& rows, const TieredMeld& meld, int most, Find find) {
    // Counting down makes the first hit the largest form. With `most` 2 and one set in the hand,
    // find(2) fails, find(1) adds names[0] and 1 is returned.
    int times = most;
    while (times > 0 && !add_row(rows, meld.names[times - 1], find(times))) --times;
    return times;
}

void add_run_and_trump_marriages(Rows& rows, const MeldFinder& finder, Trump trump) {
    const int runs =
        add_largest(rows, kRun, kQuadruple, [&](int times) { return finder.run(trump, times); });
    if (runs == 0) {
        add_row(rows, kTrumpMarriage.name, finder.trump_marriages(trump, {}, 0));
    } else {
        // After a successful search the last row is the run itself, whose marriages must not be
        // scored again.
        add_row(rows, kExtraTrumpMarriage.name,
                finder.trump_marriages(trump, rows.back().meldcards, runs));
    }
}

}  // namespace

Rows Meld_Breakdown(const CardList& meldcards, Trump trump, bool double_deck) {
    const MeldFinder finder(meldcards);
    const int most = double_deck ? kQuadruple : kDouble;
    Rows rows;
    add_row(rows, kMarriage.name, finder.plain_marriages(trump));
    add_row(rows, kTrumpNine.name, finder.trump_nines(trump));
    for (const AroundMeld& meld : kAroundMelds) {
        add_largest(rows, meld.tiers, most, [&](int times) { return finder.around(meld, times); });
    }
    add_run_and_trump_marriages(rows, finder, trump);
    add_largest(rows, kPinochle, most, [&](int times) { return finder.pinochle(times); });
    return rows;
}

PlayerMeldClass actual_melds(const CardList& hand, Trump trump, bool double_deck) {
    int points = 0;
    CardList cards;
    for (const MeldBreakdownClass& row : Meld_Breakdown(hand, trump, double_deck)) {
        points += row.points;
        cards.insert(cards.end(), row.meldcards.begin(), row.meldcards.end());
    }
    // A queen of spades can serve both a pinochle and queens around: both rows score, but the card
    // is listed once.
    return {points, Common::removeDuplicates(cards)};
}

}  // namespace tresk::MeldTallyClass
