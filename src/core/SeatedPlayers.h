#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayerClass.h"

namespace tresk {

// The text stored under `pref::kPlayers`, by which the pre-game room hands the seats to the
// online table. Set `is_friend` and `is_blocked` before writing.
std::string write_seated_players(const std::vector<PlayerClass>& players);

// The players in text order. Nothing unless they are three different users who fill the three
// seats, with local seats that follow from their seats at the service.
std::optional<std::vector<PlayerClass>> read_seated_players(std::string_view text);

}  // namespace tresk
