/*
 * Walks the avatar scene with its arrows, gallery and save button, and compares the picture shown,
 * the id in the account and the id at the service. These can differ for a while: an arrow changes
 * the picture, and the service learns of a choice with the save, if the device is online. The
 * gallery reports one grey photo unless a test replaces its events.
 */
#include "harness/LobbyWalk.h"
#include "profile/Photo.h"
#include "profile/ProfileFixture.h"
#include "ui/ServiceClient.h"

namespace tresk {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class AvatarTest : public ProfileFixture {
  protected:
    AvatarTest() { app.device.gallery.events = {grey_photo(200)}; }

    // Asks the service itself, so the answer does not depend on what the app has stored.
    int avatar_at_service() {
        return Common::get_xml_int(service.call("get_user_info.php", "<v>11</v>" + ann.u()),
                                   "avatar_id");
    }
    Picture shown() { return picture("Portrait/Avatar"); }
};

TEST_F(AvatarTest, TheArrowsWalkTheCycle) {
    app.device.shell.reachable = false;
    struct Case {
        int stored;
        std::string_view arrow;
        int saved;
    };
    // The cycle runs 0, 30 to 39, 1 to 29 and back to 0. An id outside it, such as 99, stands
    // between 29 and 0: next gives 0 and previous gives 29.
    const Case cases[] = {
        {0, "NextButton", 30},     {39, "NextButton", 1},     {29, "NextButton", 0},
        {99, "NextButton", 0},     {5, "NextButton", 6},      {30, "PreviousButton", 0},
        {1, "PreviousButton", 39}, {0, "PreviousButton", 29}, {99, "PreviousButton", 29},
    };
    for (const auto& [stored, arrow, saved] : cases) {
        account.set_avatar_id(stored);
        open(scenes::kAvatar);
        tap(arrow);
        EXPECT_EQ(shown(), avatar_picture(saved)) << stored << arrow;
        tap("SaveButton");
        EXPECT_EQ(app.scene_name(), scenes::kProfile);
        EXPECT_EQ(account.avatar_id(), saved);
    }
    EXPECT_THAT(sent("update_avatar.php"), IsEmpty());
}

TEST_F(AvatarTest, AnUploadedPhotoJoinsTheCycleAndIsSaved) {
    open(scenes::kAvatar);
    // app.tap does not let a second pass as tap does, so the upload is still unfinished when the
    // save button is checked.
    app.tap("GalleryButton");
    world.run_for(service.latency);
    EXPECT_FALSE(enabled("SaveButton")) << "the photo has no id yet";
    world.run_for(1);
    EXPECT_FALSE(is_built_in_avatar(account.avatar_id()));
    // The upload gives the account its new id, but the service's record of Ann changes with the
    // save.
    EXPECT_EQ(avatar_at_service(), 0);

    tap("NextButton");
    EXPECT_EQ(shown(), avatar_picture(0));
    // The photo takes the place before 0, so one step back from there finds it again.
    tap("PreviousButton");
    tap("SaveButton");
    EXPECT_EQ(avatar_at_service(), account.avatar_id());
    const auto photo = picture("AvatarObject/Avatar").photo;
    ASSERT_TRUE(photo);
    // The gallery's photo is 64 wide, and it comes back 300 wide.
    EXPECT_EQ(photo->width, 300);
}

TEST_F(AvatarTest, AnotherPlayerSeesThePhotoAtItsSeat) {
    open(scenes::kAvatar);
    tap("GalleryButton");
    tap("SaveButton");
    tap("MenuButton");
    HeadlessApp bob(world);
    service.log_in(bob, "Bob");
    bob.launch();
    join_game(world, app, open_game(world, bob));
    world.run_for(2);
    EXPECT_TRUE(bob.find("Opponent1/Avatar")->image->picture.photo);
}

TEST_F(AvatarTest, WithoutAnAccountTheUploadNamesTheDevice) {
    account.log_out();
    open(scenes::kAvatar);
    const std::string device_id = app.device.prefs.get_string(pref::kDeviceId);
    // A second visit must keep the identifier read above, or the upload would name another device.
    open(scenes::kAvatar);
    tap("GalleryButton");
    const FormField& sender = app.device.http.sent.at(0).form.at(0);
    EXPECT_EQ(sender.name + "=" + sender.value, "device_id=" + device_id);
    EXPECT_FALSE(is_built_in_avatar(account.avatar_id()));
}

TEST_F(AvatarTest, AFailedUploadKeepsTheEarlierAvatar) {
    account.set_avatar_id(7);
    // No connection, a refusal, and an answer whose id is not a number. Each must leave 7 in place
    // for the save that follows.
    for (const HttpResponse& response :
         {no_connection, status(9), HttpResponse{.body = "<avatar_id>x</avatar_id>"}}) {
        canned["image_upload.php"] = response;
        open(scenes::kAvatar);
        tap("GalleryButton");
        EXPECT_TRUE(app.shows("Server error, please try again later..."));
        tap("OkButton");
        tap("SaveButton");
        EXPECT_EQ(avatar_at_service(), 7);
    }
}

TEST_F(AvatarTest, ASaveWithoutAStatusIsNotDone) {
    // An empty answer carries no error tag, which must not be taken for status 0.
    canned["update_avatar.php"] = {};
    open(scenes::kAvatar);
    tap("SaveButton");
    EXPECT_EQ(app.text_of("ErrorPopup/Panel"), kSomethingWentWrong);
}

TEST_F(AvatarTest, OtherGalleryEventsUploadNothing) {
    using enum GalleryEvent::Kind;
    app.device.gallery.events = {{Error, "unreadable"}, {VideoSelected, "/clip.mp4"}, {Cancel}};
    open(scenes::kAvatar);
    tap("GalleryButton");
    EXPECT_THAT(app.device.log.text, HasSubstr("Error : unreadable"));
    EXPECT_THAT(app.device.shell.played_videos, testing::ElementsAre("file:///clip.mp4"));
    EXPECT_THAT(app.device.http.sent, IsEmpty());
}

}  // namespace
}  // namespace tresk
