#pragma once

#include "platform/Scene.h"

namespace tresk {

// Switches analytics collection on once the logger has all that it needs.
class AnalyticsStarter final : public Behaviour {
  public:
    explicit AnalyticsStarter(Scene& scene) : scene_(scene) {}

    void Start() override;

  private:
    Scene& scene_;
};

}  // namespace tresk
