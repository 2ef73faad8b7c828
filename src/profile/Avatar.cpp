/*
 * Runs the avatar editor: picking or uploading a picture and storing the choice. A photo comes
 * from the gallery through on_gallery_event and OnImageLoad to UploadAvatar, which puts the id it
 * gets back into holder_. Click_Save then works from holder_->current_index, whether that is a
 * built-in picture or a photo. Start has to run first, because the requests read the user id or
 * device id that it fills in.
 */
#include "profile/Avatar.h"

#include "core/Common.h"
#include "core/SceneNames.h"
#include "platform/Jpeg.h"
#include "profile/UpdateAnswer.h"
#include "ui/Popup.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

using Common::tagged;

// A picture uploaded for an account needs its key; one for a device is kept only for a day.
std::vector<FormField> upload_form(std::optional<int> user_id, const std::string& session_key,
                                   const std::string& device_id, const Texture& picture) {
    std::vector<FormField> form{{"device_id", device_id}};
    // The assignment replaces the whole form, so an upload carries either the account's fields or
    // the device id, never both.
    if (user_id) form = {{"user_id", std::to_string(*user_id)}, {"sk", session_key}};
    form.push_back({"UserPic", encode_jpeg(Common::TexToTex2(picture)), "avatar.jpg", "image/jpg"});
    return form;
}

}  // namespace

void Avatar::Start() {
    // Without a network user_id stays empty even if there is an account, and the editor then works
    // as it does for a device.
    if (scene_.device().shell.network_reachable()) user_id = account_.user_id();
    Device_ID = account_.device_id(scene_.device().random);
}

void Avatar::Update() {
    if (aspect_.changed()) size_objects();
    if (scene_.back_pressed()) Click_Exit();
}

void Avatar::Click_Exit() {
    sounds_.button();
    scene_.load(scenes::kProfile);
}

void Avatar::Click_Save() {
    sounds_.button();
    account_.set_avatar_id(holder_->current_index);
    // The choice is already stored on the device here. Send_Update dereferences user_id, so it
    // must not be started without one.
    if (!user_id) return scene_.load(scenes::kProfile);
    scene_.start(Send_Update(holder_->current_index));
}

Routine Avatar::Send_Update(int avatar_id) {
    auto request =
        send_request(scene_, "update_avatar.php",
                     tagged("version", Common::Get_Version()) +
                         sender_fields("user_id", *user_id, account_.session_key_or_stars()) +
                         tagged("avatar_id", avatar_id));
    const Answer answer = co_await request;
    if (!answer.failed) scene_.log(answer.text + " error: " + std::to_string(answer.status()));
    // On failure the editor stays open under the popup, and Save can be pressed again.
    if (const auto failure = update_failure(answer)) {
        show_error(*failure);
    } else {
        scene_.load(scenes::kProfile);
    }
}

void Avatar::browse_and_crop() {
    scene_.device().gallery.browse_and_crop(scene_.callback<GalleryEvent>(
        [this](const GalleryEvent& event) { on_gallery_event(event); }));
}

void Avatar::on_gallery_event(const GalleryEvent& event) {
    using enum GalleryEvent::Kind;
    switch (event.kind) {
        case ImageSelected:
            return scene_.log("Image Location : " + event.detail);
        case ImageLoaded:
            return OnImageLoad(event.detail, event.picture);
        case VideoSelected:
            scene_.log("Video Location : " + event.detail);
            return scene_.device().shell.play_video("file://" + event.detail);
        case Error:
            return scene_.log("Error : " + event.detail);
        case Cancel:
            return scene_.log("Cancel by user");
    }
}

void Avatar::OnImageLoad(const std::string& path, std::shared_ptr<const Texture> picture) {
    scene_.log("IMAGE LOADED");
    scene_.log("Image Location : " + path);
    scene_.log("TEX WIDTH : " + std::to_string(picture->width));
    show_picture(*AvatarImage, {.photo = picture});
    // The move has to come last: the log line and the preview above still read the picture.
    scene_.start(UploadAvatar(std::move(picture)));
}

// The picture is taken by value, so the routine holds its own share of it while it is suspended.
Routine Avatar::UploadAvatar(std::shared_ptr<const Texture> picture) {
    show_uploading(true);
    auto request =
        send_plain(scene_, "image_upload.php",
                   upload_form(user_id, account_.session_key_or_stars(), Device_ID, *picture));
    const Answer answer = co_await request;
    // The controls are unlocked before the answer is checked, so that an error does not leave them
    // locked.
    show_uploading(false);

    const int avatar_id = answer.number("avatar_id");
    if (avatar_id < 0) co_return show_error("Server error, please try again later...");
    // The photo is already on show, so the id is set directly and not through the holder's own
    // browsing.
    holder_->current_index = avatar_id;
    account_.set_avatar_id(avatar_id);
}

void Avatar::show_error(std::string_view message) {
    show_message(*ErrorPopup, message);
}

}  // namespace tresk
