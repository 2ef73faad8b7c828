#pragma once

#include "platform/Node.h"

namespace tresk {

// The layout of a screen that is one panel and a back button in an upper corner.
struct PanelLayout {
    float scale;
    float y;
    Vec2 corner;

    void apply(Node& panel, Node& back_button) const {
        panel.set_scale(scale).anchored_position.y = y;
        back_button.anchor(corner, {corner == kTopLeft ? 55.0f : -55.0f, -50});
    }
};

}  // namespace tresk
