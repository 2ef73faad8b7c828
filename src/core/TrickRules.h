#pragma once

#include "core/TableState.h"

namespace tresk {

int count_counters(const CardList& cards);
bool has_trumps(const CardList& hand, Trump trump);
// True when every card is a trump or an ace.
bool trump_aces_left(const CardList& hand, Trump trump);

// The cards of `hand` that may go into the current trick, in their order in the hand.
CardList legal_tricks(const TableState& table, const CardList& hand);
// Of two equal cards, and of two plain suits, the one played first wins.
bool trick_card_beat(PlayingCard card1, PlayingCard card2, bool card1first, Trump trump);

// Moves the card from the hand of the seat in `turn` into the trick. `turn` stays.
void throw_card(TableState& table, PlayingCard card);

// The seat that led the current trick, reckoned from `turn`; -1 when that is not a seat.
int who_went_first(const TableState& table);
// For a full trick, with `turn` still on the seat that played its third card.
int who_won_trick(const TableState& table);
// Adds the trick's counters, and the bonus of the last trick, to the winner. Returns that sum.
int tally_trick_points(TableState& table, int winner);

bool can_take_the_rest(const TableState& table, int player_turn);
// What taking the rest is worth: the counters left in all hands and the last trick's bonus.
int claim_points(const TableState& table);

}  // namespace tresk
