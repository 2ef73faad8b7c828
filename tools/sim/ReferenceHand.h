#pragma once

#include "sim/Moves.h"

namespace tresk {

// Plays a freshly dealt offline hand to its scoring with the rules alone: no scene, no saved
// game, no interruption. The real table must arrive at the same points.
TableState play_reference_hand(TableState table, const Moves& moves);

}  // namespace tresk
