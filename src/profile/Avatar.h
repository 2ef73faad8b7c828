/*
 * Declares the screen on which the user chooses an avatar. The constructor, the layout and the
 * locking of the controls are in AvatarScene.cpp, while input, gallery events and requests are in
 * Avatar.cpp. Both halves meet in the node pointers and in holder_.
 */
#pragma once

#include "core/Account.h"
#include "profile/AvatarHolder.h"
#include "ui/Aspect.h"
#include "ui/Sounds.h"

namespace tresk {

// The avatar editor: browse the built-in pictures, or upload a photo.
class Avatar final : public Behaviour {
  public:
    explicit Avatar(Scene& scene);

    void Start() override;
    void Update() override;

  private:
    void add_controls();
    void size_objects();
    void show_uploading(bool uploading);

    void Click_Exit();
    void Click_Save();
    void browse_and_crop();
    void on_gallery_event(const GalleryEvent& event);
    void OnImageLoad(const std::string& path, std::shared_ptr<const Texture> picture);
    Routine UploadAvatar(std::shared_ptr<const Texture> picture);
    Routine Send_Update(int avatar_id);
    void show_error(std::string_view message);

    Scene& scene_;
    Account account_;
    Sounds sounds_;
    AspectWatch aspect_;
    // The pointers are null until the constructor's body has set them, and the other methods use
    // them without a check.
    Node* AvatarPanel = nullptr;
    Node* AvatarImage = nullptr;
    Node* ErrorPopup = nullptr;
    Node* MenuButton = nullptr;
    // Its current_index is the id that Save stores and sends.
    AvatarHolder* holder_ = nullptr;
    std::optional<int> user_id;  // none without an account or a network
    std::string Device_ID;
};

}  // namespace tresk
