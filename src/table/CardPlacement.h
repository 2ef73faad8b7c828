#pragma once

// Where cards lie in their areas, by the metrics of the last layout.

#include "table/TableView.h"

namespace tresk {

constexpr float kOpponentCardScale = 0.2f;

// The user's panel has a scale of its own, which the cards in it must not take on.
float player_card_scale(TableView& view);

// For the next card that the seat receives.
Vec2 get_player_deal_target(TableView& view, int seat);
Vec2 get_trick_target(TableView& view, int seat);
Vec2 get_widow_target(const TableView& view, std::size_t index);

// Sorts the hands and lays them, the widow and the trick out anew.
void sort_cards(TableView& view);
void disable_illegal_cards(TableView& view);
void reenable_cards(TableView& view);

// Replaces the small pictures of a meld widget.
void sort_ui_meld_cards(TableView& view, Node& holder, const CardList& cards);

}  // namespace tresk
