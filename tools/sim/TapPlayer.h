#pragma once

// Plays at either table by taps.

#include "harness/HeadlessApp.h"
#include "sim/Moves.h"
#include "table/TableView.h"

namespace tresk {

// What the table is asking of its user.
enum class Prompt { None, Bid, Bury, Trump, Melds, Card, Continue };

Prompt prompt_of(const TableView& view);

// Answers the prompt. False when something covers what had to be tapped.
bool answer_prompt(HeadlessApp& app, TableView& view, const Moves& moves);

}  // namespace tresk
