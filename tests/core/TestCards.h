/*
 * Turns short card text into cards and back, so that tests can write hands and compare results as
 * strings. Ids are lost on the way back.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/PlayingCard.h"

namespace tresk {

// The letters follow the order of the enum values, since their index is cast to Suit or Rank.
constexpr std::string_view kSuitLetters = "SHCD";
constexpr std::string_view kRankLetters = "9JQKTA";

// Cards as a player writes them: "S:AK H:T9". Ids count up from `first_id`.
inline CardList cards(std::string_view text, int first_id = 0) {
    CardList list;
    Suit suit{};
    for (const char letter : text) {
        if (const auto i = kSuitLetters.find(letter); i != text.npos) suit = static_cast<Suit>(i);
        if (const auto i = kRankLetters.find(letter); i != text.npos) {
            list.push_back({static_cast<std::uint8_t>(first_id++), static_cast<Rank>(i), suit});
        }
    }
    return list;
}

inline std::string written(const CardList& list) {
    std::string text;
    // Empty at first, so the first card always writes its suit.
    Trump suit;
    for (const PlayingCard card : list) {
        if (card.suit != suit) {
            if (suit) text += ' ';
            text += {kSuitLetters[index_of(card.suit)], ':'};
            suit = card.suit;
        }
        text += kRankLetters[index_of(card.value)];
    }
    return text;
}

}  // namespace tresk
