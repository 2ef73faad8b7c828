/*
 * Sends a photo from one headless app to another through real HTTP on the loopback address, with
 * the service running as a process of its own. Each app's requests go through a handler that
 * blocks until the answer is there, while the two apps share one world for their virtual time. An
 * app has to be logged in before its launch, since the log-in sets the service's address and the
 * stored account.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>

#include "core/Account.h"
#include "core/Common.h"
#include "desktop/HttpClient.h"
#include "harness/HeadlessApp.h"
#include "profile/Photo.h"
#include "rig/Requests.h"
#include "rig/ServiceProcess.h"
#include "rig/TemporaryFolder.h"
#include "ui/ServiceClient.h"

namespace tresk {
namespace {

// The desktop's HTTP client at one end, the service's own program at the other.
class PhotoOverHttpTest : public testing::Test {
  protected:
    // Waits for the answer, so that none of the apps' virtual time passes meanwhile.
    HttpResponse exchange(const HttpRequest& request) {
        QEventLoop loop;
        std::optional<HttpResponse> response;
        client.send(request, [&](HttpResponse arrived) {
            response = std::move(arrived);
            loop.quit();
        });
        // The answer may arrive during send(). A quit() before exec() has no effect, so entering
        // the loop then would wait for an answer that has already come.
        if (!response) loop.exec();
        return response.value();
    }

    void log_in(HeadlessApp& app, const std::string& name) {
        Settings& settings = app.device.settings;
        settings.service_url = "http://127.0.0.1:" + std::to_string(service.port()) + "/apps/";
        app.device.http.handler = [this](const HttpRequest& request, const Http::Done& done) {
            done(exchange(request));
        };
        // The sign-up bypasses the app and uses the same exchange, so it works before the app is
        // launched.
        const auto call = [&](std::string_view endpoint, const std::string& fields) {
            return exchange({request_url(settings, endpoint, fields)}).body;
        };
        const TestUser user = sign_up(call, name);
        Account(app.device.prefs, app.device.secrets).log_in(user.id, user.key);
    }

    void tap(HeadlessApp& app, std::string_view target) {
        app.tap(target);
        // Gives the app some virtual time to carry on with what the tap has started.
        world.run_for(1);
    }

    // QCoreApplication keeps a reference to argc, so argc is declared before it and outlives it.
    // The application in turn comes before the client and any event loop.
    int argc = 0;
    QCoreApplication application{argc, nullptr};
    HttpClient client;
    TemporaryFolder data;
    // Port 0 lets the system choose a free one, which log_in() then reads from port().
    ServiceProcess service{{"--data", data.path, "--port", "0"}};
    World world;
};

TEST_F(PhotoOverHttpTest, AnotherPlayerSeesTheUploadedPhoto) {
    ASSERT_NE(service.port(), 0) << service.output();
    HeadlessApp ann(world);
    log_in(ann, "Ann");
    ann.device.gallery.events = {grey_photo(200)};
    ann.launch(scenes::kAvatar);
    tap(ann, "GalleryButton");
    tap(ann, "SaveButton");
    ASSERT_EQ(ann.scene_name(), scenes::kProfile);

    HeadlessApp bob(world);
    log_in(bob, "Bob");
    bob.launch(scenes::kProfile);
    tap(bob, "FriendsToggle");
    bob.type("SearchText", "Ann");
    tap(bob, "SearchButton");

    const auto photo = bob.find("SearchRow/Avatar")->image->picture.photo;
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, Common::kAvatarPixels);
    EXPECT_EQ(photo->height, Common::kAvatarPixels);
    // Grey 200 may come back as 198 to 202, as JPEG doesn't keep exact values.
    EXPECT_NEAR(photo->rgba.front(), 200, 2);
}

}  // namespace
}  // namespace tresk
