#pragma once

#include <array>

#include "core/PlayingCard.h"

namespace tresk {

// How many cards of each kind a hand holds: all that melds and the computer's estimates ask.
class CardCounts {
  public:
    static constexpr int kCardsInRun = 5;

    explicit CardCounts(const CardList& hand);

    int of(Rank value, Suit suit) const { return counts_[index_of(suit)][index_of(value)]; }
    bool has(Rank value, Suit suit) const { return of(value, suit) > 0; }
    int in_suit(Suit suit) const { return lengths_[index_of(suit)]; }
    // Several suits can be longest.
    bool is_longest(Suit suit) const;

    // How many times over the hand holds a meld.
    int arounds(Rank value) const;
    int runs(Suit suit) const;
    int marriages(Suit suit) const;
    int pinochles() const;

    // How much of a meld it holds at least once.
    int suits_with(Rank value) const;
    int run_parts(Suit suit) const;

  private:
    std::array<std::array<int, kRankCount>, kSuits.size()> counts_{};
    std::array<int, kSuits.size()> lengths_{};
};

inline constexpr std::array kRunRanks{Rank::Jack, Rank::Queen, Rank::King, Rank::Ten, Rank::Ace};

constexpr bool is_pinochle_card(PlayingCard card) {
    return (card.value == Rank::Queen && card.suit == Suit::Spades) ||
           (card.value == Rank::Jack && card.suit == Suit::Diamonds);
}

}  // namespace tresk
