#pragma once

#include "core/PlayerClass.h"
#include "ui/Kit.h"

namespace tresk {

// A row of a list: the portrait "Player", the label "Name" and the caption "Detail" below it.
// The texts leave `right_margin` free for the row's buttons.
Node& add_player_row(Scene& scene, Node& list, std::string name, const PlayerClass& player,
                     float right_margin);

// A round button in a row, `distance` from its right edge.
Node& add_row_button(Node& row, std::string name, std::string_view icon, float distance,
                     Action on_click);

}  // namespace tresk
