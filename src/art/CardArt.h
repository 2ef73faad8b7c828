/*
 * Says which card to draw, as indices below the three limits, and draws it as SVG.
 */
#pragma once

#include <string>

namespace tresk {

struct CardArt {
    static constexpr int designs = 2;
    static constexpr int suits = 4;
    static constexpr int values = 6;

    int design = 0;
    int suit = 0;
    int value = 0;
    bool dimmed = false;
};

std::string card_svg(CardArt card);

}  // namespace tresk
