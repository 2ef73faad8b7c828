#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Pictures.h"
#include "ui/Kit.h"

namespace tresk {

struct HelpPage {
    std::string_view title;
    std::string_view cards;  // as `card_pictures` reads them
    std::string_view caption;
    std::string text;
};

std::vector<HelpPage> help_pages();

// Cards written like "AS TH qD ??": a rank from 9JQKTA and a suit from SHCD. A card in lower case
// is dimmed, and "??" lies face down.
std::vector<Picture> card_pictures(std::string_view cards, const TableLook& look);

// Centred in the spot and as high as it; the cards overlap when they must.
void add_card_row(Node& parent, Spot spot, const std::vector<Picture>& cards);

}  // namespace tresk
