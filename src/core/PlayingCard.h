#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tresk {

enum class Suit : std::uint8_t { Spades, Hearts, Clubs, Diamonds };
enum class Rank : std::uint8_t { Nine, Jack, Queen, King, Ten, Ace };

inline constexpr std::array kSuits{Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
constexpr int kRankCount = 6;

constexpr int index_of(Suit suit) {
    return static_cast<int>(suit);
}
constexpr int index_of(Rank value) {
    return static_cast<int>(value);
}

constexpr bool is_red(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

// Empty until trump is named.
using Trump = std::optional<Suit>;

// A card as the rules see it. What it looks like on a table is the business of `Card`.
struct PlayingCard {
    std::uint8_t id = 0;
    Rank value = Rank::Nine;
    Suit suit = Suit::Spades;

    bool operator==(const PlayingCard&) const = default;
};

// Kings, tens and aces are worth a point each to whoever takes or buries them.
constexpr bool is_counter(PlayingCard card) {
    return card.value >= Rank::King;
}

using CardList = std::vector<PlayingCard>;

// All 48 or 80 cards; the card at index i has id i, on every client and at the service.
CardList full_deck(bool double_deck);

}  // namespace tresk
