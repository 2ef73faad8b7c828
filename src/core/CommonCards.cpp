/*
 * Converts card lists to text and back, sorts and filters them, and names cards and suits. Each
 * function returns a new list or text and leaves the caller's hand as it was. The text form relies
 * on a card's id being its position in the deck: writing puts out the id, and reading uses it as
 * an index.
 */
#include <algorithm>
#include <iterator>

#include "core/Common.h"

namespace tresk::Common {
namespace {

constexpr std::array<std::string_view, kSuits.size()> kSuitNames{"Spades", "Hearts", "Clubs",
                                                                 "Diamonds"};
constexpr std::array<std::string_view, kRankCount> kRankNames{"Nine", "Jack", "Queen",
                                                              "King", "Ten",  "Ace"};

}  // namespace

std::string Card_List_CSV(const CardList& cards) {
    std::string text;
    for (const PlayingCard card : cards) {
        if (!text.empty()) text += ',';
        text += std::to_string(card.id);
    }
    return text;
}

// Empty pieces vanish in `split`, so "3,,5" gives two cards and stays valid, and empty text is a
// valid empty list. "3,x" gives one card and is not valid. Repeated ids are kept as they come.
CardsRead Card_List_From_CSV(std::string_view cards, const CardList& Deck) {
    CardsRead read;
    for (const std::string_view item : split(cards, ',')) {
        const int id = parse_int(item).value_or(-1);
        if (id >= 0 && id < std::ssize(Deck)) {
            read.cards.push_back(Deck[id]);
        } else {
            read.valid = false;
        }
    }
    return read;
}

CardList customSort(const CardList& hand, bool reverse, Trump trump) {
    // Each suit fills its own block of six places, ace lowest: trump takes -5 to 0, plain spades 1
    // to 6, hearts 7 to 12. Without a trump the first block stays empty.
    const auto place = [trump](PlayingCard card) {
        const int suit_place = card.suit == trump ? 0 : 1 + index_of(card.suit);
        return suit_place * kRankCount - index_of(card.value);
    };
    CardList sorted = hand;
    std::ranges::stable_sort(sorted, {}, place);
    if (reverse) std::ranges::reverse(sorted);
    return sorted;
}

// The first of several equal cards stays, at its place in the order. Equality is that of
// `contains`, not the looser match of `has_card`.
CardList removeDuplicates(const CardList& hand) {
    CardList unique;
    unique.reserve(hand.size());
    for (const PlayingCard card : hand) {
        if (!contains(unique, card)) unique.push_back(card);
    }
    return unique;
}

bool has_card(const CardList& hand, Rank value, Suit suit) {
    return std::ranges::any_of(
        hand, [=](PlayingCard card) { return card.value == value && card.suit == suit; });
}

bool contains(const CardList& cards, PlayingCard card) {
    return std::ranges::find(cards, card) != cards.end();
}

CardList suit_cards(const CardList& hand, Suit suit) {
    CardList cards;
    cards.reserve(hand.size());
    std::ranges::copy_if(hand, std::back_inserter(cards),
                         [suit](PlayingCard card) { return card.suit == suit; });
    return cards;
}

std::string suit_name(Trump suit) {
    return suit ? std::string(kSuitNames[index_of(*suit)]) : std::string();
}

// The match is exact, including upper and lower case; any other text gives no suit.
Trump suit_from_name(std::string_view name) {
    for (const Suit suit : kSuits) {
        if (kSuitNames[index_of(suit)] == name) return suit;
    }
    return std::nullopt;
}

std::string get_display_value(PlayingCard card) {
    return std::string(kRankNames[index_of(card.value)]);
}

std::string card_name(PlayingCard card) {
    return get_display_value(card) + " of " + suit_name(card.suit);
}

}  // namespace tresk::Common
