#include "ui/Aspect.h"

#include <algorithm>

namespace tresk {
namespace {

// Each bound belongs to the class above it.
constexpr std::array kBounds{0.51f, 0.58f, 0.8f};

}  // namespace

std::size_t AspectWatch::take_class() {
    aspect = scene_.aspect();
    const auto index =
        static_cast<std::size_t>(std::ranges::upper_bound(kBounds, aspect) - kBounds.begin());
    scene_.log(names_[index]);
    return index;
}

}  // namespace tresk
