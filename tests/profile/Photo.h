#pragma once

#include "platform/Device.h"

namespace tresk {

// What the gallery reports for a photo of one grey.
inline GalleryEvent grey_photo(std::uint8_t level) {
    constexpr int kSide = 64;
    const Texture photo{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4, level)};
    return {GalleryEvent::Kind::ImageLoaded, "/photos/me.png", std::make_shared<Texture>(photo)};
}

}  // namespace tresk
