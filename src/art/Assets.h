#pragma once

#include <span>
#include <string_view>

namespace tresk {

// An SVG file of assets/, built into the program.
struct Asset {
    std::string_view path;  // below assets/, without ".svg"
    std::string_view svg;
};

std::span<const Asset> assets();

}  // namespace tresk
