/*
 * Looks for one kind of meld in a hand and returns its points with the cards that make it up. The
 * methods test the counts first and collect cards only if the meld is there; otherwise the result
 * is an empty MeldClass. `times` is the tier, from 1 up, except in trump_marriages, where it is
 * the number of runs to deduct.
 */
#include "core/MeldFinder.h"

#include <algorithm>

#include "core/Common.h"

namespace tresk {
namespace {

constexpr int kEveryCopy = 4;

// The earliest `copies` of each kind of card that is wanted, in hand order.
template <typename Wanted>
CardList first_copies(const CardList& hand, int copies, Wanted wanted) {
    std::array<std::array<int, kRankCount>, kSuits.size()> taken{};
    CardList cards;
    cards.reserve(hand.size());
    for (const PlayingCard card : hand) {
        // Only wanted cards raise the count. With `copies` at 2, the first two equal cards see 0
        // and 1 and are taken; the third sees 2 and is not.
        if (wanted(card) && taken[index_of(card.suit)][index_of(card.value)]++ < copies) {
            cards.push_back(card);
        }
    }
    return cards;
}

}  // namespace

CardList MeldTallyClass::add_marraige_cards(const CardList& hand, const CardList& existing,
                                            Suit suit, int cnt) {
    // Takes up to `cnt` kings and as many queens, passing over those in `existing`.
    return first_copies(hand, cnt, [&](PlayingCard card) {
        return card.suit == suit && (card.value == Rank::King || card.value == Rank::Queen) &&
               !Common::contains(existing, card);
    });
}

MeldClass MeldFinder::around(const AroundMeld& meld, int times) const {
    if (counts_.arounds(meld.rank) < times) return {};
    const auto of_rank = [&](PlayingCard card) { return card.value == meld.rank; };
    // Tier 1 is at index 0, so `times` must not be below 1.
    return {true, meld.tiers.points[times - 1], first_copies(hand_, times, of_rank)};
}

MeldClass MeldFinder::pinochle(int times) const {
    if (counts_.pinochles() < times) return {};
    return {true, kPinochle.points[times - 1], first_copies(hand_, times, is_pinochle_card)};
}

MeldClass MeldFinder::run(Trump trump, int times) const {
    if (!trump || counts_.runs(*trump) < times) return {};
    const auto in_run = [&](PlayingCard card) {
        return card.suit == trump && card.value != Rank::Nine;
    };
    // A single run takes one card of each rank, higher tiers every copy: a double run with a third
    // ten gives 11 cards. Three exact runs give 15, and a fourth ten makes it 16.
    CardList cards = first_copies(hand_, times == 1 ? 1 : kEveryCopy, in_run);

    // A fourth copy makes a triple run score as a double one. Odd, but every client of an
    // online game has to arrive at the same points.
    if (times == 3 && std::ssize(cards) != 3 * CardCounts::kCardsInRun) return {};
    return {true, kRun.points[times - 1], std::move(cards)};
}

MeldClass MeldFinder::trump_nines(Trump trump) const {
    // Without trump there are no trump nines, and the empty value is not dereferenced.
    const int nines = trump ? counts_.of(Rank::Nine, *trump) : 0;
    if (nines == 0) return {};
    const auto trump_nine = [&](PlayingCard card) {
        return card.suit == trump && card.value == Rank::Nine;
    };
    return {true, nines * kTrumpNine.points, first_copies(hand_, nines, trump_nine)};
}

MeldClass MeldFinder::plain_marriages(Trump trump) const {
    MeldClass meld;
    for (const Suit suit : {Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs}) {
        const int marriages = counts_.marriages(suit);
        // While no trump is named no suit equals it, so all four are counted.
        if (suit == trump || marriages == 0) continue;
        const CardList cards = MeldTallyClass::add_marraige_cards(hand_, {}, suit, marriages);
        meld.has_meld = true;
        meld.points += marriages * kMarriage.points;
        meld.meldcards.insert(meld.meldcards.end(), cards.begin(), cards.end());
    }
    return meld;
}

MeldClass MeldFinder::trump_marriages(Trump trump, const CardList& run, int times) const {
    // Each run uses up one marriage: three marriages and two runs leave one, while one marriage
    // and one run leave no meld.
    const int marriages = trump ? counts_.marriages(*trump) - times : 0;
    if (marriages <= 0) return {};
    const CountedMeld& meld = times == 0 ? kTrumpMarriage : kExtraTrumpMarriage;
    return {true, marriages * meld.points,
            MeldTallyClass::add_marraige_cards(hand_, run, *trump, marriages)};
}

}  // namespace tresk
