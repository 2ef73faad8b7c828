#pragma once

#include <optional>

#include "core/TableState.h"

namespace tresk {

// Works out `minbid` and `maxbid` of seats 2 and 3, then opens the bidding: no high bidder, no
// passes, and `current_bid` one increment below the minimum.
void set_computer_bids(TableState& table, TableKind kind);

// What the computer calls for the seat by its limits; nothing is a pass.
std::optional<int> computer_bid(const TableState& table, int seat);

// The points that a seat's aggression adds to its highest bid.
int get_agressivness(const TableState& table, int seat, TableKind kind);

int predicted_trick_points(const CardList& hand);
Suit likely_trump(const CardList& hand);
int how_many_in_hand(const CardList& hand, Rank value);

}  // namespace tresk
