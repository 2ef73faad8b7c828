/*
 * Works out where cards lie on the table and puts them there: the user's hand in rows, opponents'
 * cards closely side by side, and the trick, widow and melds in their own areas. `sort_cards` lays
 * everything out again from the state in the view, while the target functions give single
 * positions. Sorting reorders the hands in the table state itself, not just the picture.
 */
#include "table/CardPlacement.h"

#include <algorithm>
#include <array>

#include "core/Common.h"
#include "core/TrickRules.h"

namespace tresk {
namespace {

constexpr int kMostInTwoRows = 12;
constexpr float kOpponentCardStep = 2;
constexpr Vec2 kMeldCardSize{62, 87};

struct MeldRows {
    int most;
    int across;
    float first_x;
    float spacing;
    float first_y;
};

// The first entry whose `most` covers the count is used, so the entries must stay in rising order
// and the last must take any number.
constexpr std::array<MeldRows, 7> kMeldRows{{
    {5, 6, 0, 75, 0},  // centred instead
    {6, 6, -175, 70, 0},
    {12, 6, -175, 70, 40},
    {18, 6, -175, 70, 85},
    {21, 7, -180, 60, 85},
    {24, 8, -186, 53, 85},
    {INT32_MAX, 9, -188, 47, 85},
}};

// The last row takes all that is left.
Vec2 grid_cell(int index, int across, int rows) {
    // With 6 across and 2 rows, index 14 would fall in row 2; it is kept in row 1, at column 8.
    const int row = std::min(index / across, rows - 1);
    return {static_cast<float>(index - row * across), static_cast<float>(row)};
}

// A short third row of crowded cards is spread out, but never beyond the rows above it.
Vec2 hand_position(const CardMetrics& metrics, Vec2 cell, bool spread) {
    const float h = metrics.card_hor_space;
    float x = h * cell.x;
    if (cell.y == 2) {
        // At a spacing of 60 with 7 across, column 3 moves from 180 to 240, while column 5 would
        // reach 400 and is held at 360.
        if (spread && h < 80) x += h / 3 * cell.x;
        x = std::min(x, h * static_cast<float>(metrics.cards_across - 1));
    }
    return {metrics.player_hand_left + x, -metrics.card_ver_space * cell.y};
}

Vec2 get_player_sort_target(const CardMetrics& metrics, int index, int held) {
    const int across = metrics.cards_across;
    return hand_position(metrics, grid_cell(index, across, held <= kMostInTwoRows ? 2 : 3),
                         held < 3 * across);
}

void lay(Card& card, Node& area, float scale, Vec2 position) {
    Node& node = card.node();
    // Scale and position are relative to the parent, so the card has to be in its new area first.
    node.move_into(area);
    node.set_scale(scale).set_local_position(position).active = true;
}

void sort_hand(TableView& view) {
    CardList& hand = view.user_hand();
    hand = Common::customSort(hand, false, view.table.trump);
    const auto held = static_cast<int>(hand.size());
    for (int i = 0; i < held; ++i) {
        Card& card = view.card(hand[i]);
        card.SetFaceUp();
        lay(card, *view.objects.seat(kUserSeat).CardsArea, player_card_scale(view),
            get_player_sort_target(view.metrics, i, held));
        // Must follow `lay`, which sets the position afresh and would undo the raising.
        if (card.highlighted()) card.RaiseUp();
    }
    if (view.canDiscard && held >= 2) disable_illegal_cards(view);
}

void sort_opponent_hand(TableView& view, int seat) {
    CardList& hand = view.table.seat(seat).hand;
    // The parity digest is taken over sorted hands.
    if (view.online()) hand = Common::customSort(hand, false, view.table.trump);
    float x = 0;
    for (const PlayingCard which : hand) {
        if (!view.waiting) view.card(which).SetFaceDown();  // a claim shows all hands
        lay(view.card(which), *view.objects.seat(seat).CardsArea, kOpponentCardScale, {x, 0});
        x += kOpponentCardStep;
    }
}

void sort_widow(TableView& view) {
    const CardList& widow = view.table.widow;
    // An incomplete widow is left as it lies.
    if (std::ssize(widow) != view.table.rules.widow_size()) return;
    for (std::size_t i = 0; i < widow.size(); ++i) {
        lay(view.card(widow[i]), *view.objects.WidowArea, view.metrics.card_scale,
            get_widow_target(view, i));
    }
}

void sort_trick(TableView& view) {
    const TableState& table = view.table;
    for (std::size_t i = 0; i < table.trickcards.size(); ++i) {
        Node& node = view.card(table.trickcards[i]).node();
        // Cards that are not in the trick area yet, or are still in the flying layer, are left
        // alone so that the sort does not cut their movement short.
        if (node.parent() != view.objects.TrickArea || node.layer == Layer::Flying) continue;
        node.set_scale(view.metrics.card_scale)
            .set_local_position(get_trick_target(view, table.trickthrowers[i]));
    }
}

}  // namespace

float player_card_scale(TableView& view) {
    // Divides out the panel's own scale: 0.6 on a panel scaled by 1.2 gives 0.5, which shows as
    // 0.6 again.
    return view.metrics.card_scale / view.objects.seat(kUserSeat).Panel->scale.x;
}

Vec2 get_player_deal_target(TableView& view, int seat) {
    // The target is that of the next card, so this must be asked before the card joins the hand.
    const auto held = static_cast<int>(view.table.seat(seat).hand.size());
    if (seat != kUserSeat) return {kOpponentCardStep * static_cast<float>(held), 0};
    return hand_position(view.metrics, grid_cell(held, view.metrics.cards_across, 3),
                         view.table.rules.double_deck);
}

Vec2 get_trick_target(TableView& view, int seat) {
    const float h = view.metrics.card_hor_space;
    const float v = view.metrics.card_ver_space;
    if (seat == kUserSeat)
        return {0, view.aspect > 1.375f && view.user_hand().size() > 10 ? -0.75f * v : -v};
    const bool crowded = h < 83;
    // A spacing of 80 counts as crowded and puts the card 100 to the side; a spacing of 90 at an
    // aspect of 0.7 puts it 90 to the side.
    const float x = crowded || view.aspect > 0.8f ? 1.25f * h : h;
    return {seat == 2 ? -x : x, (crowded ? 15.0f : 20.0f) - 0.5f * v};
}

Vec2 get_widow_target(const TableView& view, std::size_t index) {
    const auto place = static_cast<float>(index);
    // Runs from right to left: 125, 0, -125 with one deck, and 200, 100, 0, -100 with two.
    return {view.table.rules.double_deck ? 200 - 100 * place : 125 - 125 * place, 0};
}

void sort_cards(TableView& view) {
    sort_hand(view);
    sort_trick(view);
    sort_opponent_hand(view, 2);
    sort_opponent_hand(view, 3);
    sort_widow(view);
}

void disable_illegal_cards(TableView& view) {
    const CardList legal = legal_tricks(view.table, view.user_hand());
    for (const PlayingCard which : view.user_hand()) {
        Card& card = view.card(which);
        // Legal cards are enabled as well, which undoes what an earlier call disabled.
        Common::contains(legal, which) ? card.Enable() : card.Disable();
    }
}

void reenable_cards(TableView& view) {
    for (const PlayingCard which : view.user_hand()) view.card(which).Enable();
}

void sort_ui_meld_cards(TableView& view, Node& holder, const CardList& cards) {
    holder.destroy_children();
    const auto count = static_cast<int>(cards.size());
    MeldRows rows =
        *std::ranges::find_if(kMeldRows, [&](const MeldRows& each) { return count <= each.most; });
    // Less than a full row is centred on 0: three cards at a spacing of 75 start at -75 and end at
    // 75.
    if (count < rows.across) rows.first_x = static_cast<float>(1 - count) * rows.spacing / 2;
    for (int i = 0; i < count; ++i) {
        // The last of 15 cards is in column 2 of row 2, so it lies at x = -175 + 2 * 70 = -35 and
        // y = 85 - 2 * 90 = -95.
        const Vec2 position = Vec2{rows.first_x, rows.first_y} +
                              grid_cell(i, rows.across, 3) * Vec2{rows.spacing, -90};
        add_image(holder, "MeldUICard", {position, kMeldCardSize},
                  view.card(cards[i]).face_image());
    }
}

}  // namespace tresk
