#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/Input.h"

namespace tresk {

// One thing to paint. Its widget's lengths are in units; `scale` turns them into pixels.
struct DrawItem {
    Rect rect;
    Rect clip;
    float scale = 1;
    float opacity = 1;
    std::variant<Shape, Image, Text> what;

    bool operator==(const DrawItem&) const = default;
};

// The field that has the keyboard. The device edits and draws its text; the frame, its box.
struct FieldEditor {
    const void* id = nullptr;  // tells one field from the next
    Rect rect;
    float scale = 1;
    Text text;
    std::string placeholder;
    bool password = false;
    int max_length = 0;

    bool operator==(const FieldEditor&) const = default;
};

// A picture of the scene as plain values, so that a device can compare it with the one before
// and repaint only what differs.
struct Frame {
    enum class Cursor { Arrow, Hand, Beam };

    std::vector<DrawItem> items;  // from back to front
    std::optional<FieldEditor> editor;
    Cursor cursor = Cursor::Arrow;
};

Frame make_frame(Node& root, const Input& input);

}  // namespace tresk
