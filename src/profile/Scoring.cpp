/*
 * Fills a popup with one tile per meld: its name, its points and a picture of its cards. The
 * constructor creates the tiles from a constant table without placing them; Update() places them
 * when the aspect watch reports a change. Points and names come from the meld table in core, so
 * this list follows the scores defined there. The card pictures use the table look stored at the
 * time of construction.
 */
#include "profile/Scoring.h"

#include <array>

#include "core/MeldTable.h"
#include "profile/HelpPages.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

// One arrangement for each aspect class. Tiles fill the grid line by line, starting at first_row;
// step is the distance between neighbours, with a negative y because lines go downwards.
struct Layout {
    Spot panel;
    float continue_y;
    int columns;
    // Must fit the step: a tile is 256 wide, so 0.8125 makes it 208 and a step of 220 leaves a gap
    // of 12.
    float row_scale;
    Vec2 first_row;
    Vec2 step;
};

constexpr AspectLayouts<Layout> kLayouts{{
    {{{0, -40}, {475, 975}}, -410, 2, 0.8125f, {-110, 400}, {220, -100}},
    {{{0, -40}, {525, 975}}, -410, 2, 0.875f, {-120, 395}, {240, -100}},
    {{{0, -40}, {525, 975}}, -410, 2, 0.875f, {-120, 395}, {240, -100}},
    {{{0, 0}, {900, 800}}, -310, 3, 1, {-275, 290}, {275, -120}},
}};

struct Row {
    std::string_view name;
    int points;
    std::string_view cards;  // hearts are trump
};

// times is 1 for the single meld and 2 for the double one, and becomes a zero-based index into the
// meld's names and points.
constexpr Row tier(const TieredMeld& meld, int times, std::string_view cards) {
    return {meld.names[times - 1], meld.points[times - 1], cards};
}

// The order here is the order on the screen.
constexpr std::array<Row, 15> kRows{{
    {"Marriage", kMarriage.points, "KC QC"},
    {"Trump Marriage", kTrumpMarriage.points, "KH QH"},
    tier(kRun, 1, "AH TH KH QH JH"),
    tier(kRun, 2, "AH AH TH TH KH KH QH QH JH JH"),
    tier(kPinochle, 1, "QS JD"),
    tier(kPinochle, 2, "QS QS JD JD"),
    tier(kAcesAround.tiers, 1, "AS AH AC AD"),
    tier(kAcesAround.tiers, 2, "AS AS AH AH AC AC AD AD"),
    tier(kKingsAround.tiers, 1, "KS KH KC KD"),
    tier(kKingsAround.tiers, 2, "KS KS KH KH KC KC KD KD"),
    tier(kQueensAround.tiers, 1, "QS QH QC QD"),
    tier(kQueensAround.tiers, 2, "QS QS QH QH QC QC QD QD"),
    tier(kJacksAround.tiers, 1, "JS JH JC JD"),
    tier(kJacksAround.tiers, 2, "JS JS JH JH JC JC JD JD"),
    {"Nine of Trump", kTrumpNine.points, "9H"},
}};

}  // namespace

Scoring::Scoring(Scene& scene)
    : aspect_(scene), popup_(add_popup(scene.canvas(), "ScoringPanel", {})) {
    Node& panel = popup_.child("Panel");
    const TableLook look = stored_table_look(scene.prefs());
    add_label(panel, "Hint", {{}, {400, 28}}, "Meld scores, with hearts as trump", kCaptionLook)
        .anchor(kTop, {0, -25});
    for (const Row& meld : kRows) {
        Node& row = add_tile(panel, std::string(meld.name), {{}, {256, 104}});
        add_label(row, "Name", {{-25, 30}, {182, 32}}, meld.name, {.size = 22, .align = kLeft});
        add_label(row, "Points", {{90, 30}, {52, 32}}, std::to_string(meld.points),
                  {26, theme::kPrimary, FontStyle::Bold, kRight});
        add_card_row(row, {{0, -17}, {232, 56}}, card_pictures(meld.cards, look));
        // Kept in table order, since size_objects() works out the cell from the index. The
        // pointers refer to tiles that belong to the panel.
        MeldScores.push_back(&row);
    }
    // Hides the popup without destroying it, so it can be shown again through popup().
    add_button(
        panel, "ContinueButton", {{}, {185, 70}}, "Continue", [this] { popup_.active = false; },
        ButtonStyle::Primary);
}

void Scoring::Update() {
    if (aspect_.changed()) size_objects();
}

void Scoring::size_objects() {
    const Layout& layout = aspect_.choose(kLayouts);
    Node& panel = popup_.child("Panel");
    put(panel, layout.panel);
    panel.child("ContinueButton").anchored_position.y = layout.continue_y;
    for (int i = 0; i < std::ssize(MeldScores); ++i) {
        const auto [line, column] = std::div(i, layout.columns);
        const Vec2 cell{static_cast<float>(column), static_cast<float>(line)};
        MeldScores[i]->set_scale(layout.row_scale).anchored_position =
            layout.first_row + cell * layout.step;
    }
}

}  // namespace tresk
