/*
 * Builds the nodes of the avatar editor once and fits them to the shape of the screen. Buttons
 * reach the handlers through lambdas that capture the screen itself. Browsing, upload and save
 * buttons sit under one "Controls" node, which show_uploading locks as a group; the back button is
 * outside it and keeps working during an upload.
 */
#include "profile/Avatar.h"
#include "profile/PanelLayout.h"
#include "ui/Popup.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

// Scale, vertical offset and the back button's corner. From the third entry on, the button moves
// to the right.
constexpr AspectLayouts<PanelLayout> kLayouts{{
    {1, 25, kTopLeft},
    {1.1f, 0, kTopLeft},
    {1.2f, 0, kTopRight},
    {1.25f, 0, kTopRight},
}};

constexpr float kPictureY = 80;
constexpr Vec2 kWideButton{340, 70};
constexpr std::string_view kHint = "Pick a picture, or use a photo of your own.";

}  // namespace

Avatar::Avatar(Scene& scene)
    : scene_(scene),
      account_(scene.prefs(), scene.device().secrets),
      sounds_(scene),
      aspect_(scene) {
    add_background(scene);
    Node& canvas = scene.canvas();
    AvatarPanel = &add_panel(canvas, "AvatarPanel", {{}, {475, 700}});
    add_label(*AvatarPanel, "Title", {{0, 285}, {400, 60}}, "Your Avatar", kTitleLook);
    // The holder and the photo preview both draw into this inner image, so it has to exist before
    // the holder is made.
    AvatarImage = &add_portrait(*AvatarPanel, "Portrait", {0, kPictureY}, 280, theme::kPrimary)
                       .child("Avatar");
    holder_ = &scene.add_component<AvatarHolder>(scene, *AvatarImage);
    add_label(*AvatarPanel, "Hint", {{0, -102}, {440, 36}}, kHint, kCaptionLook);
    add_controls();
    MenuButton = &add_icon_button(canvas, "MenuButton", {}, "back", [this] { Click_Exit(); });
    ErrorPopup = &add_message_popup(canvas, "ErrorPopup", "Sorry", "");
}

void Avatar::add_controls() {
    // Whatever is added here needs a button, since show_uploading dereferences the button of each
    // child.
    Node& controls = AvatarPanel->add("Controls");
    add_icon_button(controls, "PreviousButton", {-186, kPictureY}, "back",
                    [this] { holder_->previous_avatar(); });
    add_icon_button(controls, "NextButton", {186, kPictureY}, "next",
                    [this] { holder_->next_avatar(); });
    with_icon(add_button(controls, "GalleryButton", {{0, -182}, kWideButton}, "Choose a Photo",
                         [this] { browse_and_crop(); }),
              "photo");
    add_button(
        controls, "SaveButton", {{0, -272}, kWideButton}, "Save", [this] { Click_Save(); },
        ButtonStyle::Primary);
}

void Avatar::size_objects() {
    aspect_.choose(kLayouts).apply(*AvatarPanel, *MenuButton);
}

// Until the photo has its id, saving would store another avatar than the one on show.
void Avatar::show_uploading(bool uploading) {
    set_text(AvatarPanel->child("Hint"), uploading ? "Uploading your photo..." : kHint);
    for (const auto& control : AvatarPanel->child("Controls").children()) {
        control->button->interactable = !uploading;
    }
}

}  // namespace tresk
