/*
 * Fits the table to the window. size_objects turns the aspect into one of six classes, which index
 * the tables of fixed positions, and then picks a tier by the number of cards in the user's hand,
 * which sets the card metrics and the heights of the areas. Only then are the cards laid out,
 * since sort_cards uses those metrics. The other functions place the deck, the directions and the
 * ending panel, and rely on the aspect or positions set before.
 */
#include "table/TableLayout.h"

#include <algorithm>
#include <array>

#include "table/CardPlacement.h"

namespace tresk {
namespace {

// One value for each class of window shapes, from very thin to wide.
template <typename T>
using ByClass = std::array<T, 6>;

// The layout for hands of up to `most_cards` within one class. The heights are local y positions.
struct Tier {
    int most_cards;
    CardMetrics metrics;
    float hand_y, trick_y, directions_y, sub_directions_y, bid_y, trump_y, widow_y;
    float centred_step = 0;  // when set, the row is centred by this much for each card
};

// Closes each list of tiers so that the search in size_objects finds one; no hand may be larger.
constexpr int kAny = 99;
constexpr int kLargeHand = 26;
constexpr int kSquareClass = 3;
// From this class on the scoreboard has a width of its own, so kBoardWidth must be set for these
// classes.
constexpr int kFirstWideClass = 4;
constexpr float kSquareMinWidth = 1110;

// clang-format off
// Each bound belongs to the class above it.
constexpr std::array kClassBounds{0.51f, 0.58f, 0.8f, 1.2f, 1.375f};
constexpr ByClass<std::string_view> kClassNames{
    "ASPECT 1 ------ Super thin... ---------------------",
    "ASPECT 2 ------ Normal Verticle -------------",
    "ASPECT 3 ------  Middle1 -----------------------",
    "ASPECT 4 ------ Middle 2 ----------------------------",
    "ASPECT 5 ------  Horzontal --------------------------------------",
    "ASPECT 6 ------ Wide Horzontal--------------------------------------",
};

// All tables by class have six entries in the same order; a new class needs a bound, a name and an
// entry in each.
constexpr ByClass<Vec2> kMenuAnchor   {kTopRight, kTopLeft, kTopLeft, kTopLeft, kTopRight, kTopRight};
constexpr ByClass<Vec2> kMenuPosition {{{-45, -32}, {45, -35}, {45, -35}, {45, -32}, {-50, -32}, {-65, -50}}};
constexpr ByClass<float> kMenuSize    {45, 45, 45, 45, 85, 95};
constexpr ByClass<float> kLogButton   {0.85f, 0.9f, 0.9f, 0.95f, 1, 1};
constexpr ByClass<Spot> kLogPanel     {{{{0, 10}, {450, 815}}, {{0, 20}, {475, 815}}, {{0, 30}, {475, 815}},
                                        {{0, 30}, {475, 815}}, {{0, 50}, {650, 850}}, {{0, 50}, {650, 850}}}};
constexpr ByClass<float> kBoardWidth  {0, 0, 0, 0, 700, 650};  // 0: from edge to edge
constexpr ByClass<float> kCaptionsX   {-180, -175, -175, -175, -175, -175};
constexpr ByClass<float> kPanelScale  {1, 1, 1, 1, 1.25f, 1.25f};
constexpr ByClass<float> kMeldY       {75, 75, 75, 75, 50, 50};
constexpr ByClass<float> kMeldScale   {1, 1, 1, 1, 1.25f, 1.5f};
constexpr ByClass<float> kFontSize    {32, 32, 34, 34, 36, 36};
// Upright the bid panel fits between the name plates and the directions only without its row of
// opponents, whose calls the plates show anyway.
constexpr ByClass<bool> kBidShowsCalls {false, false, false, true, true, true};
constexpr ByClass<float> kBidScale     {0.8f, 0.8f, 0.8f, 1, 1, 1};
constexpr Vec2 kBidSize{440, 300};
constexpr float kBidRowHeight = 60;
// Upright the suits keep below the name plates too.
constexpr ByClass<float> kTrumpScale   {0.6f, 0.6f, 0.6f, 1, 1, 1};

// By seat.
constexpr std::array<ByClass<float>, 3> kColumnX{{
    {-100, -85, -85, -85, -75, -65},
    {0, 15, 15, 15, 25, 35},
    {105, 120, 120, 120, 130, 140},
}};
// The outer index is the seat number less one, as in `objects.seats`.
constexpr std::array<ByClass<Vec2>, 3> kPanelPosition{{
    {{{-5, 58},   {-5, 58},   {-5, 58},   {-5, 58},    {-5, 72},    {-5, 72}}},
    {{{105, 315}, {110, 310}, {110, 310}, {120, 300},  {150, 275},  {155, 285}}},
    {{{-90, 315}, {-90, 310}, {-90, 310}, {-100, 300}, {-130, 275}, {-135, 285}}},
}};
constexpr std::array<ByClass<Vec2>, 3> kDeckPosition{{
    {{{-175, 455}, {-175, 475}, {-175, 475}, {-250, 425}, {-200, 350}, {-225, 375}}},
    {{{0, -150},   {0, -150},   {0, -150},   {0, -150},   {50, -150},  {100, -150}}},
    {{{-50, -150}, {-50, -150}, {-50, -150}, {-50, -150}, {-75, -150}, {-100, -150}}},
}};
// Differs from the user's row in kDeckPosition for the third and fourth class only, where the deck
// stands further left.
constexpr ByClass<Vec2> kUsersDoubleDeck
    {{{-175, 455}, {-175, 475}, {-200, 475}, {-325, 475}, {-200, 350}, {-225, 375}}};

// Upright, the end-of-game panel hangs under the result; wider, it stands between the portraits.
constexpr ByClass<bool> kEndingUnderResult{true, true, true, false, false, false};
constexpr float kEndingBelowResult = 52;  // from the result's middle to the panel's top
constexpr float kEndingTop = 300;

// Online, for the single and the double deck.
constexpr ByClass<std::array<float, 2>> kClaimY{{{20, 72}, {40, 80}, {45, 80}, {60, 35}, {-10, 90}, {45, 110}}};

// Within a class the tiers must ascend by `most_cards`, because the first that fits is taken: in
// the fifth class a hand of 18 passes over 10 and gets the tier for 20.
constexpr ByClass<std::array<Tier, 3>> kTiers{{
    // cards across scale  hor     ver  left    hand trick directions  bid trump widow
    {{{12,   {6,  0.68f, 83,     114, -202},  240, 130, -105, -165, 119, 113, 40},
      {18,   {6,  0.67f, 83,     109, -201},  338, 150, -48,  -105, 119, 113, 40},
      {kAny, {9,  0.62f, 53,     102, -206},  325, 150, -55,  -105, 119, 113, 40}}},
    {{{12,   {6,  0.78f, 96,     128, -235},  265, 130, -105, -165, 116, 113, 65},
      {18,   {6,  0.7f,  90,     114, -220},  355, 170, -25,  -85,  116, 113, 65},
      {kAny, {9,  0.66f, 62,     108, -243},  335, 150, -50,  -105, 116, 113, 40}}},
    {{{12,   {6,  0.78f, 96,     128, -235},  265, 150, -105, -165, 116, 113, 65},
      {18,   {6,  0.69f, 96,     116, -235},  352, 170, -28,  -100, 116, 113, 65},
      {kAny, {9,  0.66f, 65,     108, -255},  335, 150, -50,  -105, 116, 113, 45}}},
    {{{10,   {10, 0.78f, 112,    132, 0},     270, 150, -105, -165, 132, 158, 15, 55},
      {18,   {10, 0.69f, 84,     115, -372},  250, 150, -105, -165, 140, 160, 15},
      {kAny, {9,  0.66f, 84,     108, -330},  335, 150, -50,  -105, 180, 203, 40}}},
    {{{10,   {12, 0.85f, 87.5f,  115, 0},     135, 100, -150, -200, 120, 142, 15, 43.5f},
      {20,   {10, 0.8f,  84,     108, -375},  228, 140, -80,  -140, 150, 170, 15},
      {kAny, {10, 0.58f, 84,     80,  -375},  262, 115, -50,  -105, 180, 203, 40}}},
    {{{10,   {12, 1,     102,    115, 0},     145, 130, -145, -205, 120, 142, 65, 51.25f},
      {20,   {10, 0.9f,  102.5f, 123, -475},  248, 150, -42,  -105, 190, 210, 65},
      {kAny, {14, 0.78f, 90,     110, -575},  235, 115, -60,  -105, 180, 203, 40}}},
}};
// clang-format on

void place_directions(TableView& view, DirectionsAt at) {
    view.objects.userDirections->set_local_position({0, at.y});
    view.objects.SubDirections->set_local_position({0, at.sub_y});
}

// Counts the bounds not above the aspect: 0.75 gives 2, exactly 0.8 gives 3, and 1.375 or more
// gives 5. The result is thus always a valid index into a ByClass.
std::size_t aspect_class(float aspect) {
    return static_cast<std::size_t>(std::ranges::upper_bound(kClassBounds, aspect) -
                                    kClassBounds.begin());
}

void place_scoreboard(TableScene& objects, std::size_t shape) {
    Node& board = *objects.Scoreboard;
    if (shape < kFirstWideClass) {
        board.stretch_across(10);
    } else {
        // Keeps the board's height on the screen while the anchor changes from the edges to the
        // top middle.
        board.anchor(kTop, {0, board.anchored_position.y}).set_size({kBoardWidth[shape], 165});
    }
    for (const char* caption : {"SC_Meld", "SC_Trick", "SC_Score"})
        board.child(caption).anchored_position.x = kCaptionsX[shape];
    for (int i = 0; i < kSeatCount; ++i) {
        const SeatObjects& seat = objects.seats[i];
        for (Node* cell : {seat.SC_Name, seat.SC_Meld, seat.SC_Trick, seat.SC_Score})
            cell->anchored_position.x = kColumnX[i][shape];
    }
}

void place_fixed_widgets(TableView& view, std::size_t shape) {
    TableScene& objects = view.objects;
    view.menu.button()
        .anchor(kMenuAnchor[shape], kMenuPosition[shape])
        .set_size({kMenuSize[shape], kMenuSize[shape]});
    view.log.place(kLogButton[shape], kLogPanel[shape]);
    place_scoreboard(objects, shape);
    for (int i = 0; i < kSeatCount; ++i) {
        objects.seats[i].Panel->set_scale(kPanelScale[shape]).anchored_position =
            kPanelPosition[i][shape];
    }
    objects.MeldWidget->set_scale(kMeldScale[shape]).set_local_position({0, kMeldY[shape]});
    Node& bid = *objects.BidWidget;
    bid.child("Opponents").active = kBidShowsCalls[shape];
    // Without the opponents' row the panel is 300 - 60 = 240 high, and at a scale of 0.8 it takes
    // up 192.
    bid.set_scale(kBidScale[shape])
        .set_size(kBidSize - Vec2{0, kBidShowsCalls[shape] ? 0 : kBidRowHeight});
    objects.TrumpWidget->set_scale(kTrumpScale[shape]);
    // Online, the thinnest class gets a smaller font than its table entry.
    objects.userDirections->text->size = view.online() && shape == 0 ? 28 : kFontSize[shape];
}

void place_areas(TableView& view, const Tier& tier) {
    TableScene& objects = view.objects;
    objects.seat(kUserSeat).CardsArea->set_local_position({0, tier.hand_y});
    objects.TrickArea->set_local_position({0, tier.trick_y});
    objects.WidowArea->set_local_position({0, tier.widow_y});
    objects.BidWidget->set_local_position({0, tier.bid_y});
    objects.TrumpWidget->set_local_position({0, tier.trump_y});
    // Follows the tier even when the directions themselves stand at `result_at`.
    objects.PassCardsButton->set_local_position({0, tier.directions_y + 90});
    // A position set by place_result_directions outranks the tier, so a change of the window does
    // not pull the result back to the place of ordinary directions.
    place_directions(
        view, view.result_at.value_or(DirectionsAt{tier.directions_y, tier.sub_directions_y}));
}

// Makes room for one more card in each row. With a left edge of -575, a spacing of 90 by 110 and
// 14 across, it gives -588.5, 81 by 99 and 15.
void shrink_for_large_hand(CardMetrics& metrics) {
    constexpr float kShrink = 0.9f;
    // Uses the spacing before it shrinks, so it has to come first.
    metrics.player_hand_left -= 0.15f * metrics.card_hor_space;
    metrics.card_scale *= kShrink;
    metrics.card_hor_space *= kShrink;
    metrics.card_ver_space *= kShrink;
    ++metrics.cards_across;
}

}  // namespace

// Can be called again at any time: the metrics are copied afresh from the tier, so centring and
// shrinking do not add up over calls.
void size_objects(TableView& view) {
    view.aspect = view.scene.aspect();
    const std::size_t shape = aspect_class(view.aspect);
    view.trace("Aspect: " + std::to_string(view.aspect));
    view.scene.log(kClassNames[shape]);
    view.scene.set_min_width(shape == kSquareClass ? kSquareMinWidth : Scene::kCanvasMinWidth);
    place_fixed_widgets(view, shape);

    // Before the deal the tier is chosen for the full hand to come, not for the cards held so far.
    const int held = view.state == kBeforeDeal ? view.table.rules.hand_size()
                                               : static_cast<int>(view.user_hand().size());
    const Tier& tier = *std::ranges::find_if(
        kTiers[shape], [&](const Tier& each) { return held <= each.most_cards; });
    view.metrics = tier.metrics;
    // A single card stays at the tier's left edge. Ten cards with a step of 55 start at -495, and
    // with a spacing of 112 the last lies at 513, so the row is roughly centred. Tiers without a
    // step are not shifted.
    view.metrics.player_hand_left += static_cast<float>(1 - held) * tier.centred_step;
    place_areas(view, tier);

    // During the deal sort_cards would lay out cards that fly() is still moving. The areas and
    // metrics are already up to date by then.
    if (view.state == kBeforeDeal || view.dealing) return;
    if (held >= kLargeHand) shrink_for_large_hand(view.metrics);
    sort_cards(view);
}

// Needs the aspect from size_objects. `dealer` counts from 1, and at() throws for a number outside
// the seats.
void place_deck(TableView& view, int dealer) {
    const bool users_double_deck = dealer == kUserSeat && view.table.rules.double_deck;
    const auto& positions = users_double_deck ? kUsersDoubleDeck : kDeckPosition.at(dealer - 1);
    // Comes before the position, which is relative to the dealer's panel.
    view.objects.DeckArea->move_into(*view.objects.seat(dealer).Panel);
    view.objects.DeckArea->set_local_position(positions[aspect_class(view.aspect)]);
}

// Online the height is absolute, so a second call changes nothing: the thinnest class with a
// double deck gives 72 and 12. Offline each call adds 40 to where the directions are. Neither is
// remembered, so the next size_objects sets them back.
void move_directions_up(TableView& view) {
    if (view.online()) {
        const float y = kClaimY[aspect_class(view.aspect)][view.table.rules.double_deck ? 1 : 0];
        return place_directions(view, {y, y - 60});
    }
    place_directions(view, {view.objects.userDirections->local_position().y + 40,
                            view.objects.SubDirections->local_position().y + 40});
}

// Reads where the directions stand now, so the result must be placed first. In the upright classes
// a result at 100 puts the panel at 48; in the wider ones its height is fixed.
void place_ending_panel(TableView& view, Node& panel) {
    const float result_y = view.objects.userDirections->local_position().y;
    const bool under = kEndingUnderResult[aspect_class(view.aspect)];
    panel.anchored_position = {0, under ? result_y - kEndingBelowResult : kEndingTop};
}

void place_result_directions(TableView& view, DirectionsAt at) {
    // Remembered so that place_areas can use it again at the next layout; nothing here clears it.
    view.result_at = at;
    place_directions(view, at);
}

}  // namespace tresk
