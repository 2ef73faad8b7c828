/*
 * Estimates what a hand's melds are worth before trump is named. The preliminary functions add up
 * melds that the hand already holds. The predicted ones guess at melds that lack one card: at the
 * highest skill they check some of them against the widow, at others the risk alone picks a table
 * of guesses. The might_have functions supply the near misses that both kinds of guess start from.
 */
#include <algorithm>

#include "core/CardCounts.h"
#include "core/MeldTable.h"
#include "core/MeldTallyClass.h"

namespace tresk::MeldTallyClass {
namespace {

constexpr int kSkillThatSeesTheWidow = 3;

// The melds of which a hand lacks one card.
struct NearMelds {
    bool aces;
    bool kings;
    bool queens;
    bool run;
};

NearMelds near_melds(const CardList& hand) {
    return {might_have_aces_around(hand), might_have_kings_around(hand),
            might_have_queens_around(hand),
            std::ranges::any_of(kSuits, [&](Suit suit) { return might_have_run(hand, suit); })};
}

bool three_around(const CardList& hand, Rank value) {
    // Exactly three suits: a hand with all four has the meld already and is not near it.
    return CardCounts(hand).suits_with(value) == 3;
}

int careful_guess(NearMelds near) {
    // The first match decides, so pairs come before the single melds they contain: aces with
    // queens give 8, aces alone 6.
    if (near.aces && near.run) return 15;
    if (near.kings && near.queens) return 8;
    if (near.kings && near.run) return 13;
    if (near.aces && near.kings) return 10;
    if (near.run || (near.aces && near.queens)) return 8;
    if (near.aces) return 6;
    if (near.kings) return 3;
    return near.queens ? 2 : 0;
}

int bold_guess(NearMelds near) {
    if (near.aces) return 10;
    if (near.run) return 15;
    if (near.kings) return 6;
    return near.queens ? 3 : 0;
}

int informed_guess(const CardList& hand, const CardList& with_widow) {
    // The same suit must lack one card in the hand and be complete with the widow. A run for which
    // the widow supplies two cards is not counted here.
    const bool completes_run = std::ranges::any_of(kSuits, [&](Suit suit) {
        return might_have_run(hand, suit) && has_run(with_widow, suit).has_meld;
    });
    if (completes_run) return 15;

    const NearMelds near = near_melds(hand);
    // Aces count only if the widow completes them, while near kings and queens score without a
    // look at it.
    if (near.aces && has_aces_around(with_widow).has_meld) return 10;
    if (near.kings) return near.queens ? 8 : 4;
    return near.queens ? 2 : 0;
}

}  // namespace

int preliminary_marraige_points(const CardList& hand) {
    const CardCounts counts(hand);
    int points = 0;
    for (const Suit suit : kSuits) {
        // Two marriages are counted for exactly two kings and two queens of a suit; any other
        // holding counts one at most.
        const bool two_pairs =
            counts.of(Rank::King, suit) == 2 && counts.of(Rank::Queen, suit) == 2;
        points += kMarriage.points * (two_pairs ? 2 : std::min(counts.marriages(suit), 1));
    }
    return points;
}

int preliminary_meld_points(const CardList& hand, bool double_deck) {
    const CardCounts counts(hand);
    int points = preliminary_marraige_points(hand);
    for (const AroundMeld& meld : kAroundMelds) {
        // Scores the lowest tier once per rank, however many copies are held.
        if (counts.arounds(meld.rank) > 0) points += meld.tiers.points.front();
    }
    // The marriage inside the run has been counted already.
    if (parts_of_run(hand) == CardCounts::kCardsInRun) {
        points += kRun.points.front() - kMarriage.points;
    }
    // The cap follows the copies in the deck. One pinochle reads points[0]; the test below keeps a
    // count of 0 from reading before the start.
    const int pinochles = std::min(counts.pinochles(), double_deck ? 4 : 2);
    return pinochles > 0 ? points + kPinochle.points[pinochles - 1] : points;
}

int parts_of_run(const CardList& hand) {
    const CardCounts counts(hand);
    int most = 0;
    for (const Suit suit : kSuits) most = std::max(most, counts.run_parts(suit));
    return most;
}

int predicted_meld_points(const CardList& hand, int risk, int skill, const CardList& widow) {
    // Below the top skill `widow` is ignored: risk 2 guesses carefully, risk 3 boldly, and any
    // other risk gives 0.
    if (skill != kSkillThatSeesTheWidow) {
        if (risk == 2) return careful_guess(near_melds(hand));
        return risk == 3 ? bold_guess(near_melds(hand)) : 0;
    }
    CardList with_widow = hand;
    with_widow.insert(with_widow.end(), widow.begin(), widow.end());

    int points = informed_guess(hand, with_widow);
    // A widow that brings the fourth card of a double pinochle adds 15 up to risk 2 and 30 above
    // it.
    if (has_three_fourths_pinochle(hand) && has_double_pinochle(with_widow).has_meld) {
        points += risk <= 2 ? 15 : 30;
    }
    return points;
}

int partners_predicted_meld_points(const CardList& hand, const CardList& phand, int risk,
                                   int skill) {
    // The partner's hand takes the widow's place, so only skill 3 makes use of it.
    return predicted_meld_points(hand, risk, skill, phand);
}

bool might_have_aces_around(const CardList& hand) {
    return three_around(hand, Rank::Ace);
}

bool might_have_kings_around(const CardList& hand) {
    return three_around(hand, Rank::King);
}

bool might_have_queens_around(const CardList& hand) {
    return three_around(hand, Rank::Queen);
}

bool might_have_run(const CardList& hand, Suit suit) {
    const CardCounts counts(hand);
    // The ace must be held, so the card that is missing is the ten, king, queen or jack.
    return counts.has(Rank::Ace, suit) && counts.run_parts(suit) == CardCounts::kCardsInRun - 1;
}

bool has_three_fourths_pinochle(const CardList& hand) {
    const CardCounts counts(hand);
    const int queens = counts.of(Rank::Queen, Suit::Spades);
    const int jacks = counts.of(Rank::Jack, Suit::Diamonds);
    // Two of each is the double pinochle itself and does not count as a near one.
    return (queens == 1 && jacks == 2) || (queens == 2 && jacks == 1);
}

}  // namespace tresk::MeldTallyClass
