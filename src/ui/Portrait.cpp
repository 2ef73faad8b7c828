/*
 * Shows avatars in image nodes, from the built-in set or by download. Each image node carries the
 * number of the avatar last asked for, and a finished download compares its own number with it
 * before touching the picture. This keeps a slow, older download from overwriting a newer choice.
 */
#include "ui/Portrait.h"

#include <algorithm>

#include "core/Pictures.h"
#include "platform/Jpeg.h"
#include "ui/ServiceClient.h"

namespace tresk {
namespace {

struct WantedAvatar {
    int avatar_id = 0;
};

// Sets the picture first, so `on_shown` already finds it in place.
void show(Node& image, Picture picture, const AvatarOptions& options) {
    image.image->picture = std::move(picture);
    if (options.on_shown) options.on_shown();
}

Routine DownloadImage(Scene& scene, NodeHandle image, int avatar_id, AvatarOptions options) {
    auto request = send_plain(scene, "userpics/" + std::to_string(avatar_id) + ".jpg");
    const Answer answer = co_await request;
    // The handle is tested first, since the node may have been destroyed during the wait.
    if (!image || image->holder<WantedAvatar>().avatar_id != avatar_id) co_return;

    if (const auto photo = decode_jpeg(answer.text)) {
        show(*image, {.photo = photo}, options);
    } else if (options.fall_back) {
        // Bypasses `show`, so that `on_shown` doesn't run for the substitute.
        image->image->picture = avatar_picture(0);
    }
}

}  // namespace

Node& add_portrait(Node& parent, std::string name, Vec2 position, float diameter, Color ring) {
    Node& node = add_shape(parent, std::move(name), {position, {diameter, diameter}},
                           {.fill = ring, .radius = theme::kRound});
    // The ring is the rim of a disc that the picture leaves uncovered: 4 units at a diameter of
    // 100, and never less than 2, which applies below 50.
    Node& picture =
        add_image(node, "Avatar", {}, avatar_picture(0)).stretch(std::max(2.0f, diameter * 0.04f));
    picture.image->fit = Image::Fit::Cover;
    picture.image->round = true;
    return node;
}

void show_avatar(Scene& scene, Node& image, int avatar_id, AvatarOptions options) {
    // Recorded for built-in avatars too, so that choosing one also drops a download under way.
    image.holder<WantedAvatar>().avatar_id = avatar_id;
    if (is_built_in_avatar(avatar_id)) return show(image, avatar_picture(avatar_id), options);
    scene.start(DownloadImage(scene, image, avatar_id, std::move(options)));
}

void show_picture(Node& image, Picture picture) {
    // Goes back to number 0, a built-in picture, which no download is started for.
    image.holder<WantedAvatar>() = {};
    image.image->picture = std::move(picture);
}

}  // namespace tresk
