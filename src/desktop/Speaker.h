#pragma once

#include <QSoundEffect>
#include <map>

#include "platform/Device.h"

namespace tresk {

class Speaker final : public Audio {
  public:
    // Reaching the sound system takes a while, so this is left until the first frame is up.
    // Before it, and without an output, there is silence.
    void load();
    void play(Sound sound) override;

  private:
    std::map<Sound, QSoundEffect> effects_;
};

}  // namespace tresk
