/*
 * Gives layout and hit testing their vectors, rectangles and colours, as plain values that check
 * nothing themselves. Two directions of y meet here: the named points count from the bottom left
 * with y upwards, as the scene does, while a Rect has y downwards, so y must be flipped between
 * them.
 */
#pragma once

#include <cstdint>

namespace tresk {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
// Works on each axis by itself, so a size times a fraction gives a point within it: {200, 100} *
// kTop is {100, 100}.
constexpr Vec2 operator*(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 operator/(Vec2 a, Vec2 b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr Vec2 operator*(Vec2 a, float factor) {
    return {a.x * factor, a.y * factor};
}
constexpr Vec2 operator/(Vec2 a, float divisor) {
    return {a.x / divisor, a.y / divisor};
}

// Points of a rectangle as fractions, for anchors and pivots.
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kBottomRight{1, 0};

// A rectangle of the window: unlike in a scene, the origin is the top left and y grows downwards.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so of two rectangles that share an edge only one
    // contains a point on it.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    // Rectangles that lie apart give a negative size, which empty() reports and contains()
    // rejects: spans 0 to 10 and 20 to 30 give x 20 and width -10.
    constexpr Rect intersection(const Rect& other) const {
        const float left = x > other.x ? x : other.x;
        const float top = y > other.y ? y : other.y;
        return {left, top, (right() < other.right() ? right() : other.right()) - left,
                (bottom() < other.bottom() ? bottom() : other.bottom()) - top};
    }
    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    constexpr bool visible() const { return alpha > 0; }
    // Expects an opacity from 0 to 1. The fraction is cut off: 255 at 0.5 becomes 127.
    constexpr Color faded(float opacity) const {
        return {red, green, blue, static_cast<std::uint8_t>(static_cast<float>(alpha) * opacity)};
    }
    bool operator==(const Color&) const = default;
};

constexpr Color rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex), 255};
}

}  // namespace tresk
