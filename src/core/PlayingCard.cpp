/*
 * Builds the deck by suit, then rising rank, with equal cards side by side.
 */
#include "core/PlayingCard.h"

namespace tresk {

CardList full_deck(bool double_deck) {
    const int copies = double_deck ? 4 : 2;
    const int lowest = static_cast<int>(double_deck ? Rank::Jack : Rank::Nine);
    CardList deck;
    for (const Suit suit : kSuits) {
        for (int value = lowest; value <= static_cast<int>(Rank::Ace); ++value) {
            for (int copy = 0; copy < copies; ++copy) {
                // The size before the push is the new card's index, which becomes its id.
                deck.push_back(
                    {static_cast<std::uint8_t>(deck.size()), static_cast<Rank>(value), suit});
            }
        }
    }
    return deck;
}

}  // namespace tresk
