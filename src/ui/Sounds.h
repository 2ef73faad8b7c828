#pragma once

#include "core/PrefKeys.h"
#include "platform/Scene.h"

namespace tresk {

// A screen's sounds. The setting is read once, when the screen is made.
class Sounds {
  public:
    // Most screens take only a stored 1 for on.
    enum class OnWhen { One, NotZero };

    explicit Sounds(Scene& scene, OnWhen rule = OnWhen::One) : audio_(scene.device().audio) {
        const int stored = scene.prefs().get_int(pref::kSoundOn);
        sound_on = rule == OnWhen::One ? stored == 1 : stored != 0;
    }

    void play(Sound sound) const {
        if (sound_on) audio_.play(sound);
    }
    void button() const { play(Sound::Button); }

    bool sound_on = false;

  private:
    Audio& audio_;
};

}  // namespace tresk
