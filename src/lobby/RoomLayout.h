#pragma once

#include <array>

#include "ui/Aspect.h"
#include "ui/Kit.h"

// What the two waiting rooms have in common in their looks.
namespace tresk {

struct RoomFrame {
    Vec2 panel;
    float title_size;
};

inline constexpr AspectLayouts<RoomFrame> kRoomFrames{{
    {{475, 800}, 38},
    {{550, 800}, 40},
    {{600, 825}, 40},
    {{725, 850}, 42},
}};

struct TextSpot {
    float y;
    float font_size;
};

// Across the panel, less a margin.
inline void put(Node& text, TextSpot spot) {
    constexpr float kMargins = 44;
    put(text, {{0, spot.y}, {text.parent()->size().x - kMargins, text.size().y}});
    text.text->size = spot.font_size;
}

}  // namespace tresk
