#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Picture.h"

namespace tresk {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// What the header says, without decoding anything. Nullopt when there is no header.
std::optional<PixelSize> jpeg_size(std::string_view bytes);

// Null for anything but a whole JPEG of at most 2048 pixels a side.
std::shared_ptr<const Texture> decode_jpeg(std::string_view bytes);

// Empty for a texture without pixels.
std::string encode_jpeg(const Texture& texture);

}  // namespace tresk
