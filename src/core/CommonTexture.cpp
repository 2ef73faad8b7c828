/*
 * Scales a picture to the fixed avatar square by averaging the block of source pixels behind each
 * pixel of the result. Columns and rows are mapped separately, so a picture that is not square
 * gets stretched or squeezed.
 */
#include <algorithm>

#include "core/Common.h"

namespace tresk::Common {
namespace {

constexpr std::size_t kChannels = 4;
constexpr std::size_t kSide = kAvatarPixels;

// The source pixels, at least one, that fall on one pixel of the result along one axis.
struct Span {
    std::size_t begin;
    std::size_t end;
};

// A source side of 600 gives position 10 the pixels 20 and 21. With a side of 100 both divisions
// give 3, and `max` widens the empty range to one pixel, which keeps the count in `append_average`
// from being zero.
Span source_span(std::size_t position, std::size_t source_size) {
    const std::size_t begin = position * source_size / kSide;
    return {begin, std::max(begin + 1, (position + 1) * source_size / kSide)};
}

// Averaging keeps a large photo from turning grainy as it shrinks.
void append_average(const Texture& source, Span columns, Span rows, Texture& result) {
    std::array<std::size_t, kChannels> sums{};
    for (std::size_t y = rows.begin; y < rows.end; ++y) {
        for (std::size_t x = columns.begin; x < columns.end; ++x) {
            const std::uint8_t* pixel = &source.rgba[(y * source.width + x) * kChannels];
            for (std::size_t channel = 0; channel < kChannels; ++channel) {
                sums[channel] += pixel[channel];
            }
        }
    }
    const std::size_t count = (columns.end - columns.begin) * (rows.end - rows.begin);
    for (const std::size_t sum : sums) {
        // Adding half the count rounds to the nearest value: a sum of 7 over 4 pixels gives 2, not
        // 1.
        result.rgba.push_back(static_cast<std::uint8_t>((sum + count / 2) / count));
    }
}

}  // namespace

Texture TexToTex2(const Texture& tex) {
    Texture result{kAvatarPixels, kAvatarPixels};
    // A pixel buffer shorter than the stated size would be read past its end, so it is treated
    // like an empty picture.
    if (tex.width <= 0 || tex.height <= 0 || tex.rgba.size() < kChannels * tex.width * tex.height) {
        result.rgba.resize(kSide * kSide * kChannels);
        return result;
    }
    result.rgba.reserve(kSide * kSide * kChannels);
    // Pixels are appended, so rows have to be the outer loop for the result to come out row by
    // row.
    for (std::size_t y = 0; y < kSide; ++y) {
        for (std::size_t x = 0; x < kSide; ++x) {
            append_average(tex, source_span(x, tex.width), source_span(y, tex.height), result);
        }
    }
    return result;
}

}  // namespace tresk::Common
