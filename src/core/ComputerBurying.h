#pragma once

#include "core/TableState.h"

namespace tresk {

class DebugLog;

// Where a function takes a log, the offline table passes its own and the online table none.

Suit choose_trump(const CardList& hand);

// A whole suit of at most three cards that no meld needs, or none.
CardList create_void(const CardList& hand, Trump trump);
// The next card to bury from a hand that is not empty.
PlayingCard find_weakest_card(const CardList& hand, Trump trump, DebugLog* log = nullptr);

// A void, then the weakest cards, until `hand_size` cards would be left.
CardList cards_to_bury(CardList hand, Trump trump, int hand_size, DebugLog* log = nullptr);

// Buries for the high bidder and leaves the cards in `selected_cards`. Name trump first.
void opponent_discard(TableState& table, DebugLog* log = nullptr);

}  // namespace tresk
