/*
 * Builds a list that pairs every picture name with a function to draw it, and looks names up
 * there. The list is made afresh on each call, but only the entry that matches is drawn, so
 * listing the names draws nothing. Cards and portraits are composed from numbers and tables; the
 * other pictures are asset files under a changed name.
 */
#include "art/Art.h"

#include <functional>

#include "art/Assets.h"
#include "art/CardArt.h"
#include "art/Portraits.h"

namespace tresk {
namespace {

struct Entry {
    std::string name;
    std::function<std::string()> draw;
};
using Catalogue = std::vector<Entry>;

// Files that are pictures as they stand: how the path starts, and how the name starts instead.
struct Shelf {
    std::string_view path;
    std::string_view name;
};
// The start of the path is exchanged and the rest kept: 'backs/3' becomes 'back/3'. For 'logo'
// there is no rest, so the new start is the whole name.
constexpr Shelf shelves[] = {
    {"backs/", "back/"},   {"backgrounds/", "background/"},
    {"robots/", "robot/"}, {"suits/", "suit/"},
    {"icons/", "icon/"},   {"logo", "logo"},
    {"tresk", "app-icon"},
};

void add_files(Catalogue& all) {
    for (const Shelf& shelf : shelves) {
        for (const Asset& asset : assets()) {
            if (!asset.path.starts_with(shelf.path)) continue;
            all.push_back({std::string(shelf.name).append(asset.path.substr(shelf.path.size())),
                           [&asset] { return std::string(asset.svg); }});
        }
    }
}

void add_cards(Catalogue& all, const std::string& prefix, bool dimmed) {
    for (int design = 0; design < CardArt::designs; ++design) {
        for (int suit = 0; suit < CardArt::suits; ++suit) {
            for (int value = 0; value < CardArt::values; ++value) {
                // Design 1, suit 2 and value 5 under 'face/' give 'face/1/2/5'. The numbers are
                // captured by copy, since the loops are over by the time the card is drawn.
                all.push_back({prefix + std::to_string(design) + '/' + std::to_string(suit) + '/' +
                                   std::to_string(value),
                               [=] {
                                   return card_svg({design, suit, value, dimmed});
                               }});
            }
        }
    }
}

void add_portraits(Catalogue& all, const std::string& prefix, std::span<const Portrait> portraits) {
    for (int index = 0; const Portrait& portrait : portraits) {
        // The function keeps a reference into the table, which must therefore outlive the
        // catalogue.
        all.push_back(
            {prefix + std::to_string(index++), [&portrait] { return portrait_svg(portrait); }});
    }
}

Catalogue catalogue() {
    Catalogue all;
    add_cards(all, "face/", false);
    add_cards(all, "dimmed/", true);
    add_portraits(all, "avatar/", avatar_portraits());
    add_portraits(all, "opponent/", opponent_portraits());
    add_files(all);
    return all;
}

}  // namespace

std::string art_svg(std::string_view name) {
    for (const Entry& entry : catalogue()) {
        if (entry.name == name) return entry.draw();
    }
    return "";
}

std::vector<std::string> art_names() {
    std::vector<std::string> names;
    for (const Entry& entry : catalogue()) names.push_back(entry.name);
    return names;
}

}  // namespace tresk
