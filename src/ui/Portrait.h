#pragma once

#include "ui/Kit.h"

namespace tresk {

// A round picture in a ring. The object that is returned is the ring; the picture is its child
// "Avatar", which is what `show_avatar` takes.
Node& add_portrait(Node& parent, std::string name, Vec2 position, float diameter,
                   Color ring = theme::kWaiting);

struct AvatarOptions {
    bool fall_back = true;  // a failed download shows built-in picture 0, not what was there
    Action on_shown;        // not called after a failure
};

// Shows a built-in avatar at once, or downloads an uploaded one. A download is dropped when the
// image has gone meanwhile, or has been given another avatar.
void show_avatar(Scene& scene, Node& image, int avatar_id, AvatarOptions options = {});

// Shows a picture that is at hand, and drops a download that is still on its way.
void show_picture(Node& image, Picture picture);

}  // namespace tresk
