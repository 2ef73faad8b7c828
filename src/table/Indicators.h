#pragma once

// The seat panels and the scoreboard, redrawn from the table's state.

#include "table/TableView.h"

namespace tresk {

void highlight_player_turn(TableView& view);
// Once the game is over: no ring and no bar.
void show_no_turn(TableView& view);
void update_bid(TableView& view, int seat, int bid_amount);
void update_passed(TableView& view, int seat);
// The high bidder's way to the bid.
void update_bar(TableView& view);
// Shows trump beside the bidder's name; the other seats lose their calls.
void set_trump_icon(TableView& view);

void show_plain_name(TableView& view, int seat);
// Without calls or trump.
void show_plain_names(TableView& view);
// The scoreboard's cells and the bar.
void show_points(TableView& view);

}  // namespace tresk
