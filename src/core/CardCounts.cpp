/*
 * Counts a hand once by suit and rank, and answers questions about it from those counts. A meld
 * can be made as often as its scarcest card is held, so the number of melds is a minimum.
 */
#include "core/CardCounts.h"

#include <algorithm>

namespace tresk {

CardCounts::CardCounts(const CardList& hand) {
    for (const PlayingCard card : hand) {
        ++counts_[index_of(card.suit)][index_of(card.value)];
        ++lengths_[index_of(card.suit)];
    }
}

bool CardCounts::is_longest(Suit suit) const {
    // Suits that tie for the greatest length all count as longest.
    return in_suit(suit) == std::ranges::max(lengths_);
}

int CardCounts::arounds(Rank value) const {
    int fewest = of(value, kSuits.front());
    // Aces held 2, 1, 2 and 1 times over the suits give 1.
    for (const Suit suit : kSuits) fewest = std::min(fewest, of(value, suit));
    return fewest;
}

int CardCounts::runs(Suit suit) const {
    int fewest = of(kRunRanks.front(), suit);
    for (const Rank value : kRunRanks) fewest = std::min(fewest, of(value, suit));
    return fewest;
}

int CardCounts::marriages(Suit suit) const {
    return std::min(of(Rank::King, suit), of(Rank::Queen, suit));
}

int CardCounts::pinochles() const {
    return std::min(of(Rank::Queen, Suit::Spades), of(Rank::Jack, Suit::Diamonds));
}

int CardCounts::suits_with(Rank value) const {
    return std::ranges::count_if(kSuits, [&](Suit suit) { return has(value, suit); });
}

int CardCounts::run_parts(Suit suit) const {
    // Counts ranks, not cards: a rank held twice is still one part.
    return std::ranges::count_if(kRunRanks, [&](Rank value) { return has(value, suit); });
}

}  // namespace tresk
