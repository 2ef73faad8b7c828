#pragma once

#include <array>

#include "core/TableState.h"

namespace tresk {

class Random;

// Two passes, in each of which every card swaps places with one drawn from the whole deck.
void Shuffle(CardList& deck, Random& random);

// Who receives which cards, each list in dealing order.
struct Deal {
    std::array<CardList, kSeatCount> hands;  // seat 1 first
    CardList widow;

    const CardList& hand(int seat) const { return hands.at(seat - 1); }
};

// The deck is read from its last card, beginning with the seat after the dealer.
Deal work_out_deal(const CardList& deck, int dealer, bool double_deck);

// Gives the seats and the widow their cards and empties `Deck`.
void apply_deal(TableState& table, const Deal& deal);

}  // namespace tresk
