#pragma once

#include <optional>

#include "core/TableState.h"

namespace tresk {

class DebugLog;

// The skill of the robots, and of a card played for a user whose time ran out.
constexpr int kBestSkill = 3;

// A legal card of `hand`, which is not empty and belongs to the seat in `turn`.
// The offline table passes its log; the online table passes none.
PlayingCard computer_choose_trick(const TableState& table, const CardList& hand, int skill,
                                  TableKind kind, DebugLog* log = nullptr);

// The card of a non-empty list that is least missed.
PlayingCard find_weakest_trick_card(const CardList& cards, Trump trump);

int trump_aces_holding(const CardList& cards, Trump trump);
int trump_tens_holding(const CardList& cards, Trump trump);
std::optional<PlayingCard> non_trump_ace(const CardList& cards, Trump trump);
// The lowest trump, unless that is a counter.
std::optional<PlayingCard> weakest_trump(const CardList& cards, Trump trump);

}  // namespace tresk
