#pragma once

#include <cstdint>
#include <optional>

#include "core/TableState.h"
#include "platform/Geometry.h"
#include "platform/Random.h"

namespace tresk {

// The moves of a simulated user in seat 1. They follow from the seed and the cards alone, so a
// hand that is played again is played alike.
class Moves {
  public:
    explicit Moves(std::uint64_t seed) : seed_(seed) {}

    // Nothing is a pass.
    std::optional<int> bid(const TableState& table) const;
    CardList burial(const TableState& table) const;
    Suit trump(const TableState& table) const;
    PlayingCard card(const TableState& table) const;

  private:
    std::uint64_t whim(const TableState& table, int about) const;
    CardList in_order_of_whim(const TableState& table, CardList cards) const;

    std::uint64_t seed_;
};

// House rules from the values that the editors offer.
HouseRules draw_house_rules(Random& random);
// A window of any of the six shapes.
Vec2 draw_window(Random& random);

}  // namespace tresk
