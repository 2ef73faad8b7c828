#pragma once

#include <array>

#include "core/TableState.h"

namespace tresk {

// Moves the cards out of the bidder's hand and adds their counters to `discardpoints`.
void bury(TableState& table, const CardList& cards);

// True when the bidder's meld is further from the bid than all the tricks are worth.
bool cant_make_bid(const TableState& table);

enum class Surrender { No, CantMakeBid, NoTrumpMarriage };

// Asked once the melds are tallied.
Surrender surrender_reason(const TableState& table);

struct HandResult {
    bool made_bid = false;
    std::array<int, kSeatCount> score_changes{};  // seat 1 first

    int score_change(int seat) const { return score_changes.at(seat - 1); }
};

// Adds the buried counters to the bidder's trick points and the hand to the three scores.
// Call it once a hand.
HandResult score_hand(TableState& table);

bool Game_Over(const TableState& table);

struct GameResult {
    int winner = 0;               // 0 for a tie
    bool by_bidder_rule = false;  // otherwise the scores decided

    bool operator==(const GameResult&) const = default;
};

GameResult game_result(const TableState& table);

}  // namespace tresk
