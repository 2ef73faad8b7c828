#pragma once

#include <vector>

#include "platform/Node.h"

namespace tresk {

// Where a shown object lies in the window.
struct Placed {
    Node* node;
    Rect rect;
    Rect clip;
    float scale;  // pixels per unit
    Layer layer;
    Node* control;   // the nearest button or toggle: the object itself or an ancestor
    Node* scroller;  // likewise the nearest scroll view

    bool takes_taps() const;
};

// Lays out lists, scroll views, toggles and sliders, and gives all shown objects from back to
// front.
std::vector<Placed> place(Node& root);

// What a tap at this point of the window reaches, or null.
const Placed* hit_test(const std::vector<Placed>& placed, Vec2 point);

// How much higher than a scroll view its content is, in the view's units; 0 when it fits.
float scroll_range(const Node& view);

}  // namespace tresk
