#pragma once

#include "platform/Scene.h"

namespace tresk {

// Shows the stored avatar in an image, and browses the others.
class AvatarHolder final : public Behaviour {
  public:
    AvatarHolder(Scene& scene, Node& image) : scene_(scene), image_(image) {}

    void Start() override;
    void next_avatar() { step(1); }
    void previous_avatar() { step(-1); }

    int current_index = 0;
    bool avatar_loaded = false;

  private:
    void step(int direction);
    void show(int avatar_id);

    Scene& scene_;
    Node& image_;
};

}  // namespace tresk
