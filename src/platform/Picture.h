#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tresk {

// A photo in memory: rows from the top, four bytes (red, green, blue, alpha) a pixel.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// What an image widget shows: a piece of the built-in art by name, a photo, or nothing.
struct Picture {
    std::string art;
    std::shared_ptr<const Texture> photo;

    bool empty() const { return art.empty() && !photo; }
    bool operator==(const Picture&) const = default;
};

}  // namespace tresk
