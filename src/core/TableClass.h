#pragma once

#include <string>

namespace tresk {

// One public table of the table list.
struct TableClass {
    int tid = 0;
    int waiting = 0;
    std::string desc;

    // Entry rules
    int min_rating = 0;
    int rec_aband = 0;  // the most recently abandoned games that a player may have
    int min_trend = 0;

    // House rules
    int trump_mar = 0;
    int b2w = 0;  // bid to win
    int min_trick = 0;
    int min_bid = 0;
    int bid_inc = 0;
    int p2w = 0;  // points to win
    int ww = 0;   // which winner
    int mth = 0;  // must throw higher
};

}  // namespace tresk
