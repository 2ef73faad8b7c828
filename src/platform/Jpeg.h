#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Picture.h"

namespace tresk {

// Null for anything but a whole JPEG of at most 2048 pixels a side.
std::shared_ptr<const Texture> decode_jpeg(std::string_view bytes);

// Empty for a texture without pixels.
std::string encode_jpeg(const Texture& texture);

}  // namespace tresk
