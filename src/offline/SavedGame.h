#pragma once

// The text under `pref::kCurrentGame`.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameLogClass.h"
#include "core/TableState.h"
#include "platform/Random.h"

namespace tresk {

enum Checkpoint { kAfterDeal = 1, kAfterBidding, kAfterBurying, kTrickStart, kAfterHand };

struct SavedGame {
    int game_state = 0;
    TableState table;
    std::vector<GameLogClass> log;
};

// Starts a new game against these two.
std::string opponents_only_text(std::string_view opponent1, std::string_view opponent2);
// The opponents-only form that follows a damaged text: the names it holds, and for a missing one
// a character drawn from the others.
std::string opponents_after_damage(std::string_view damaged, Random& random);
// The name of seat 2 or 3 in either form of the text.
std::string saved_opponent(std::string_view text, int seat);

std::string saved_game_text(int game_state, const TableState& table,
                            const std::vector<GameLogClass>& log);

// True for a checkpoint, whole or not; false for no text and for the opponents alone.
bool holds_checkpoint(std::string_view text);
// `table` gives the rules and the players. Nothing unless the text is whole and can be played on.
std::optional<SavedGame> read_saved_game(std::string_view text, TableState table);

}  // namespace tresk
