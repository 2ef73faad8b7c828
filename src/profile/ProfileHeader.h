#pragma once

#include <array>

#include "ui/Kit.h"

namespace tresk {

// The user's picture and name in the top left corner of a screen.
class ProfileHeader {
  public:
    struct Look {
        float diameter;
        std::array<float, 3> font_sizes;  // for up to 7 characters, for 8 or 9, for more
    };
    static constexpr Look kRegular{84, {24, 20, 16}};

    // Without `on_click` it is only a picture.
    ProfileHeader(Scene& scene, Node& canvas, Action on_click = {}, Look look = kRegular);

    void place(Vec2 position, float scale);
    // Shows the name and the avatar that are stored on the device.
    void show_stored();

  private:
    Scene& scene_;
    Look look_;
    Node& Avatar;
    Node* PlayerName;
};

}  // namespace tresk
