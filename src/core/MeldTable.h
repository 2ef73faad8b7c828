#pragma once

#include <array>
#include <string_view>

#include "core/PlayingCard.h"

namespace tresk {

// A meld that is worth more when its cards are held once, twice, three or four times.
struct TieredMeld {
    std::array<int, 4> points;
    std::array<std::string_view, 4> names;
};

// A meld of which every one held scores the same.
struct CountedMeld {
    int points;
    std::string_view name;
};

// One card of the rank in every suit.
struct AroundMeld {
    Rank rank;
    TieredMeld tiers;
};

constexpr CountedMeld kMarriage{2, "Marraiges"};
constexpr CountedMeld kTrumpMarriage{4, "Trump Marraiges"};
constexpr CountedMeld kExtraTrumpMarriage{4, "Extra Trump Marraiges"};
constexpr CountedMeld kTrumpNine{1, "Trump Nines"};

constexpr AroundMeld kAcesAround{
    Rank::Ace,
    {{10, 100, 150, 200},
     {"Aces Around", "Aces Abound", "Tripple Aces Around", "Quadruple Aces Around"}}};
constexpr AroundMeld kKingsAround{
    Rank::King,
    {{8, 80, 120, 160},
     {"Kings Around", "Kings Abound", "Tripple Kings Around", "Quadruple Kings Around"}}};
constexpr AroundMeld kQueensAround{
    Rank::Queen,
    {{6, 60, 90, 120},
     {"Queens Around", "Queens Abound", "Tripple Queens Around", "Quadruple Queens Around"}}};
constexpr AroundMeld kJacksAround{
    Rank::Jack,
    {{4, 40, 60, 80},
     {"Jacks Around", "Jacks Abound", "Tripple Jacks Around", "Quadruple Jacks Around"}}};
inline constexpr std::array kAroundMelds{kAcesAround, kKingsAround, kQueensAround, kJacksAround};

// Ace, ten, king, queen and jack of trump.
constexpr TieredMeld kRun{{15, 150, 225, 300},
                          {"Run", "Double Run", "Tripple Run", "Quadruple Run"}};

// The queen of spades with the jack of diamonds.
constexpr TieredMeld kPinochle{
    {4, 30, 60, 90}, {"Pinochle", "Double Pinochles", "Tripple Pinochles", "Quadruple Pinochles"}};

}  // namespace tresk
