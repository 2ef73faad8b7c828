#pragma once

#include "table/TableView.h"

namespace tresk {

// Lays the table out for the window's shape and the size of the user's hand.
void size_objects(TableView& view);

// Puts the undealt deck beside the dealer.
void place_deck(TableView& view, int dealer);

// Makes room for a claim of the remaining tricks.
void move_directions_up(TableView& view);
// Where it hides neither the result nor the scores and the seats' portraits and names.
void place_ending_panel(TableView& view, Node& panel);

// Where the result of a hand or a game is read, until the next hand.
void place_result_directions(TableView& view, DirectionsAt at);

}  // namespace tresk
