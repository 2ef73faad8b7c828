#pragma once

#include <gmock/gmock.h>

#include "harness/HeadlessApp.h"

namespace tresk {

// An app whose scenes "First" and "Second" are empty. One unit of its canvas is one pixel.
class BlankScene : public testing::Test {
  protected:
    struct Idle final : Behaviour {
        explicit Idle(Scene&) {}
    };

    BlankScene() { app.launch("First"); }

    Scene& scene() { return app.engine().scene(); }
    Node& canvas() { return scene().canvas(); }

    World world;
    HeadlessApp app{
        world, 1, {{"First", controlled_by<Idle>()}, {"Second", controlled_by<Idle>()}}};
};

}  // namespace tresk
