#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tresk {

// A file of assets/parts/ and the colour it is drawn in.
struct PaintedPart {
    std::string_view name;
    std::string_view colour;
};

// What a portrait is composed of; a part without a name is left out.
struct Portrait {
    std::string_view ground;
    PaintedPart head;
    PaintedPart clothes;
    std::string_view face;
    PaintedPart hair;
    PaintedPart extra;
    std::string_view beard;
    std::string_view eyewear;
};

std::span<const Portrait> avatar_portraits();
std::span<const Portrait> opponent_portraits();

std::string portrait_svg(const Portrait& portrait);

}  // namespace tresk
