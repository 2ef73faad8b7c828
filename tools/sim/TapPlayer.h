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

// Answers every prompt at once until the point is reached. False when the table stops asking first.
bool play_until(World& world, HeadlessApp& app, TableView& view,
                const std::function<bool()>& reached);
// Raises every bid, and returns when the user is to bury.
void win_the_bidding(World& world, HeadlessApp& app, TableView& view);

}  // namespace tresk
