#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "harness/HeadlessApp.h"
#include "platform/Placement.h"
#include "table/TableView.h"

namespace tresk {

// The narrowest window of each class of shapes, 1000 high.
inline constexpr std::array kNarrowestOfEachShape{0.4f, 0.51f, 0.58f, 0.8f, 1.2f, 1.375f};

// Some seat wears the turn's ring.
inline bool rings_a_seat(const TableView& view) {
    return std::ranges::any_of(view.objects.seats, [](const SeatObjects& seat) {
        return seat.Ring->shape->fill == theme::kPrimary;
    });
}

// Some seat's plate still shows the bidder's way to the bid.
inline bool fills_a_bar(const TableView& view) {
    return std::ranges::any_of(view.objects.seats, [](const SeatObjects& seat) {
        return seat.SubBar->active || seat.MadeBid->active;
    });
}

// In every shape the panel lies inside the window and leaves the scores, the result and every
// seat's portrait and name in view.
inline void expect_clear_of_the_table(HeadlessApp& app, TableView& view, const Node& panel) {
    const TableScene& objects = view.objects;
    std::vector<const Node*> kept{objects.Scoreboard, objects.userDirections};
    for (const SeatObjects& seat : objects.seats) {
        kept.push_back(seat.Ring);
        kept.push_back(seat.Bar);
    }
    for (const float aspect : kNarrowestOfEachShape) {
        const Vec2 window{1000 * aspect, 1000};
        app.resize(window);
        const auto placed = place(view.scene.root());
        const auto rect_of = [&](const Node* node) {
            const auto found = std::ranges::find(placed, node, &Placed::node);
            return found == placed.end() ? Rect{} : found->rect;
        };
        const Rect box = rect_of(&panel);
        EXPECT_TRUE(!box.empty() && box.x >= 0 && box.y >= 0 && box.right() <= window.x &&
                    box.bottom() <= window.y)
            << panel.name << " at aspect " << aspect;
        for (const Node* node : kept) {
            EXPECT_TRUE(box.intersection(rect_of(node)).empty())
                << panel.name << " covers " << node->parent()->name << "/" << node->name
                << " at aspect " << aspect;
        }
    }
}

}  // namespace tresk
