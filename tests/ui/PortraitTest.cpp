/*
 * Checks what an avatar node shows once its photo request is answered: the decoded photo, a
 * fallback picture, or no change when the node has moved on or gone. The fixture keeps back the
 * reply to the latest request, so a test decides when it comes by calling answer after
 * downloading.
 */
#include "ui/Portrait.h"

#include "BlankScene.h"
#include "core/Pictures.h"
#include "platform/Jpeg.h"

namespace tresk {
namespace {

class PortraitTest : public BlankScene {
  protected:
    PortraitTest() {
        app.device.http.handler = [this](const HttpRequest&, Http::Done done) {
            pending = std::move(done);
        };
    }

    Node& downloading(AvatarOptions options = {}) {
        Node& image = add_portrait(canvas(), "Portrait", {}, 100).child("Avatar");
        image.image->picture = avatar_picture(5);
        show_avatar(scene(), image, 99, std::move(options));
        return image;
    }
    void answer(std::string body) {
        pending({.body = std::move(body)});
        // A run of no length lets work that is due at once happen before the expectations.
        world.run_for(0);
    }

    const std::string jpeg =
        encode_jpeg({16, 16, std::vector<std::uint8_t>(std::size_t{16} * 16 * 4, 200)});
    Http::Done pending;
};

TEST_F(PortraitTest, ShowsADownloadedPhoto) {
    bool shown = false;
    const Node& image = downloading({.on_shown = [&] { shown = true; }});
    answer(jpeg);
    EXPECT_EQ(app.device.http.sent.at(0).url, app.device.settings.service_url + "userpics/99.jpg");
    ASSERT_TRUE(image.image->picture.photo);
    // JPEG is lossy, so a grey of 200 may come back slightly off.
    EXPECT_NEAR(image.image->picture.photo->rgba.at(0), 200, 2);
    EXPECT_TRUE(shown);
}

TEST_F(PortraitTest, WhatDoesNotDecodeGivesTheScreensFallback) {
    const Node& falling_back = downloading();
    answer(jpeg.substr(0, jpeg.size() - 8));
    EXPECT_EQ(falling_back.image->picture, avatar_picture(0));

    const Node& keeping = downloading({.fall_back = false});
    answer("<html>");
    EXPECT_EQ(keeping.image->picture, avatar_picture(5));
}

TEST_F(PortraitTest, ALatePhotoIsDropped) {
    Node& image = downloading();
    // The node now stands for 7, so the late reply for 99 must leave it alone.
    show_avatar(scene(), image, 7);
    answer(jpeg);
    EXPECT_EQ(image.image->picture, avatar_picture(7));

    downloading({.on_shown = [] { FAIL() << "its row has gone"; }}).destroy();
    answer(jpeg);
}

}  // namespace
}  // namespace tresk
