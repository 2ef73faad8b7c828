#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "harness/HeadlessApp.h"
#include "platform/Placement.h"
#include "table/TableView.h"

namespace tresk {

// The widow has flown to the end of the user's hand and lies there still.
inline bool widow_joined(TableView& view) {
    const auto rules = view.table.rules;
    return std::ssize(view.user_hand()) == rules.hand_size() + rules.widow_size() &&
           view.cards_moving == 0;
}

// Taps where the last card of the widow was seen just as the hand is sorted under the finger,
// which counts for nothing, and then on that card once the hand stands still, which chooses it.
inline void expect_taps_only_on_a_still_hand(World& world, HeadlessApp& app, TableView& view) {
    ASSERT_TRUE(widow_joined(view));
    const CardList unsorted = view.user_hand();
    const PlayingCard aimed_at = unsorted.back();
    const auto centre = [&](PlayingCard card) {
        const auto placed = place(view.scene.root());
        return std::ranges::find(placed, &view.card(card).node(), &Placed::node)->rect.centre();
    };
    const Vec2 seen = centre(aimed_at);

    ASSERT_TRUE(world.run_until([&] { return view.user_hand() != unsorted; }));
    ASSERT_NE(centre(aimed_at), seen);
    app.tap_at(seen);
    EXPECT_THAT(view.table.selected_cards, testing::IsEmpty());

    ASSERT_TRUE(world.run_until([&] { return view.canSelect; }));
    ASSERT_TRUE(app.try_tap(view.card(aimed_at).node()));
    EXPECT_THAT(view.table.selected_cards, testing::ElementsAre(aimed_at));
}

}  // namespace tresk
