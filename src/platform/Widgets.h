#pragma once

// What a scene object can show and do. Lengths are in the object's own units.

#include <functional>
#include <string>

#include "platform/Geometry.h"
#include "platform/Picture.h"

namespace tresk {

// A rounded rectangle. A radius of half the shorter side or more makes a pill or a disc.
struct Shape {
    Color fill;
    Color fill_bottom;  // when visible, the fill is a gradient that ends in it
    float radius = 0;
    Color border;  // drawn inside the rectangle
    float border_width = 0;
    float shadow = 0;  // how far a soft shadow reaches beyond the rectangle

    bool operator==(const Shape&) const = default;
};

struct Image {
    enum class Fit { Contain, Cover };

    Picture picture;
    Fit fit = Fit::Contain;
    Color tint;  // when visible, the picture's silhouette is painted in it
    bool round = false;
    Color outline;  // when visible, a card-shaped frame around the picture

    bool operator==(const Image&) const = default;
};

enum class FontStyle { Regular, Bold, Italic, Title };

// Always plain text. What does not fit its box wraps, if it may, and then shrinks.
struct Text {
    std::string text;
    float size = 26;
    Color color = rgb(0xFFFFFF);
    FontStyle style = FontStyle::Regular;
    Vec2 align = kCentre;  // one of the nine points of the box
    bool wrap = false;

    bool operator==(const Text&) const = default;
};

struct Button {
    std::function<void()> on_click;
    bool interactable = true;
    bool feedback = true;  // shows hover and press; off for cards and backdrops
};

// Children named "On" and "Off" are shown by the state. Of the toggles that share a group name,
// a tap leaves exactly one on. As with all widgets, only the user's changes call the handler.
struct Toggle {
    bool isOn = false;
    std::function<void(bool)> on_change;
    std::string group;
};

// A child named "Fill" is stretched to the value, and one named "Knob" is anchored at it.
struct Slider {
    float value = 0;  // 0 to 1
    std::function<void(float)> on_change;
};

// Shown in the style of the object's Text.
struct InputField {
    std::string text;
    std::string placeholder;
    bool password = false;
    int max_length = 256;  // in characters
    float padding = 20;
    Color focus_border;
    std::function<void()> on_change;  // every edit
    std::function<void()> on_submit;  // the Enter key
};

// What the back key does while this is the topmost shown object that has one, before the scene
// sees the key. With `by_enter`, Enter does it too when no field has the keyboard: for a dialog
// whose only button closes it.
struct Closer {
    std::function<void()> close;
    bool by_enter = false;
};

// Clips and scrolls its first child.
struct ScrollView {
    float position = 1;  // 0 bottom, 1 top
};

// Stacks the active children from the top and takes their total height.
struct VerticalList {
    float spacing = 0;
    float padding = 0;
};

}  // namespace tresk
