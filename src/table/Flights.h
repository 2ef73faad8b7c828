#pragma once

// A flight counts in `cards_moving` from its start until one wait after its card has landed.

#include "table/TableView.h"

namespace tresk {

// Destinations of `Move_Card` besides the three seats.
constexpr int kToBuriedByOther = -1;
constexpr int kToTable = 0;

void Move_Card(TableView& view, PlayingCard card, Node& target_area, Vec2 target, int to_player);

// Each takes the card out of `Deck` and into the hand or the widow.
void Deal_Card(TableView& view, PlayingCard card, int seat);
void Deal_Widow(TableView& view, PlayingCard card);

// Looks every `period` seconds until no card is in the air.
Routine flights_landed(TableView& view, double period);

}  // namespace tresk
