#pragma once

#include <array>
#include <string_view>

#include "core/HouseRules.h"

namespace tresk::service {

// The app knows these two by number, and that tables 1 and 3 use the single deck.
constexpr int kOpenSingleDeckTable = 3;
constexpr int kOpenDoubleDeckTable = 4;

struct EntryRules {
    int min_rating = 0;
    int most_abandoned = 9999;  // in the last week
    int min_trend = 0;          // wins in the last 50 games
};

struct PublicTable {
    int id = 0;
    std::string_view title;
    HouseRules rules;
    EntryRules entry;
};

inline constexpr HouseRules kSingleDeckRules{};
inline constexpr HouseRules kDoubleDeckRules{.double_deck = true,
                                             .min_bid = 35,
                                             .bid_increment = 5,
                                             .points_to_win = 300,
                                             .min_trick_points = 2,
                                             .trump_marriage = true};
inline constexpr EntryRules kExpertsOnly{.min_rating = 1100, .most_abandoned = 2, .min_trend = 15};

// In the order in which the app lists them.
inline constexpr std::array kPublicTables{
    PublicTable{kOpenSingleDeckTable, "Single Deck", kSingleDeckRules, {}},
    PublicTable{kOpenDoubleDeckTable, "Double Deck", kDoubleDeckRules, {}},
    PublicTable{1, "Single Deck Experts", kSingleDeckRules, kExpertsOnly},
    PublicTable{2, "Double Deck Experts", kDoubleDeckRules, kExpertsOnly},
};

}  // namespace tresk::service
