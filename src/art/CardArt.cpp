/*
 * Composes a card of 114 by 160 units from asset parts. The design picks the large index or the
 * classic face, and the value picks a court figure or pips. The helpers return text whose colour
 * slots are still open; card_svg() fills them at the end and puts the paper below the face and the
 * edge and shade above it.
 */
#include "art/CardArt.h"

#include <array>
#include <string_view>

#include "art/Svg.h"

namespace tresk {
namespace {

using svg::part;
using svg::placed;

// These numbers are indices into rank_names, so both lists must keep the same order. Ten stands
// above King, as pinochle ranks it.
enum Value { Nine, Jack, Queen, King, Ten, Ace };

constexpr std::array<std::string_view, CardArt::values> rank_names = {"nine", "jack", "queen",
                                                                      "king", "ten",  "ace"};

struct SuitColours {
    std::string_view ink, robe, trim, wash, skin, hair, beard;
};

// Cool robes for the black suits and warm ones for the red, so that a court never misleads.
constexpr std::array<SuitColours, CardArt::suits> suit_colours = {{
    {"#1B2230", "#27437A", "#7FA6DE", "#E3EBF6", "#F6D3B3", "#3A3340", "#E9ECF1"},
    {"#C8283C", "#C8283C", "#7E1630", "#FBE5E1", "#FAD9BD", "#D9993A", "#F3E6CC"},
    {"#1B2230", "#2F3D49", "#3E9C78", "#E2EFE6", "#D9A273", "#4A2C1C", "#B9BEC6"},
    {"#C8283C", "#D9452F", "#F6DFA4", "#FCEDD5", "#F2C59E", "#9C4422", "#B86A35"},
}};

bool is_court(int value) {
    return value == Jack || value == Queen || value == King;
}

std::string pip(const CardArt& card, svg::Placement at) {
    return placed(at, svg::shapes("suits/" + std::to_string(card.suit)));
}

std::string rank(const CardArt& card, svg::Placement at) {
    return placed(at, part("rank", rank_names[card.value]));
}

std::string court(const CardArt& card, std::string_view piece, svg::Placement at) {
    return placed(at, part("court", std::string(rank_names[card.value]).append("-").append(piece)));
}

// Adds a copy turned about the centre of the card, so that what is at (x, y) appears again at (114
// - x, 160 - y). The corner rank at (17.5, 30.5) thus also stands at (96.5, 129.5).
std::string both_ways_up(const std::string& half) {
    return half + svg::group("transform", "rotate(180 57 80)", half);
}

std::string large_index_face(const CardArt& card) {
    const std::string index = rank(card, {29.5, 49, 0.57}) + pip(card, {27.5, 78, 0.37});
    if (!is_court(card.value)) return index + pip(card, {74, 119, 0.66});
    constexpr svg::Placement figure = {72, 62.4, 0.97, 0.96};
    // Later parts cover earlier ones, so the index comes last and stays readable over the figure.
    return part("card", "halo") + court(card, "robe", figure) + court(card, "head", figure) + index;
}

std::string classic_court(const CardArt& card) {
    const std::string half = court(card, "robe", {57, 4, 0.76, 1.36}) +
                             court(card, "head", {57, 6, 0.76}) +
                             court(card, "token", {93, 11, 0.95});
    return part("card", "court-frame") + both_ways_up(half) + part("card", "court-belt");
}

std::string classic_pips(const CardArt& card) {
    constexpr double size = 0.205;
    std::string half;
    // Four pips to a half, which make eight once turned. The nine adds one in the middle, outside
    // the turned half so that it is drawn once; the ten adds a fifth to the half, and 2 x 5 is
    // ten.
    for (const double x : {43.5, 70.5})
        half += pip(card, {x, 24, size}) + pip(card, {x, 61.5, size});
    if (card.value == Nine) return both_ways_up(half) + pip(card, {57, 80, size});
    return both_ways_up(half + pip(card, {57, 42.7, size}));
}

std::string classic_centre(const CardArt& card) {
    if (is_court(card.value)) return classic_court(card);
    if (card.value == Ace) return part("card", "ace-wreath") + pip(card, {57, 80, 0.52});
    return classic_pips(card);
}

std::string classic_face(const CardArt& card) {
    return classic_centre(card) +
           both_ways_up(rank(card, {17.5, 30.5, 0.32}) + pip(card, {17.5, 46.5, 0.21}));
}

}  // namespace

std::string card_svg(CardArt card) {
    // Suit and value index the tables directly and must lie in 0..3 and 0..5. Any design but 0
    // gets the classic face.
    const SuitColours& colours = suit_colours[card.suit];
    const std::string face = svg::painted(
        card.design == 0 ? large_index_face(card) : classic_face(card), {{"robe", colours.robe},
                                                                         {"trim", colours.trim},
                                                                         {"wash", colours.wash},
                                                                         {"skin", colours.skin},
                                                                         {"hair", colours.hair},
                                                                         {"beard", colours.beard}});
    // The ink reaches the shapes that set no fill of their own. The shade goes on last, over the
    // whole card.
    return svg::document("0 0 114 160",
                         part("card", "paper") + svg::group("fill", colours.ink, face) +
                             part("card", "edge") + (card.dimmed ? part("card", "shade") : ""));
}

}  // namespace tresk
