#pragma once

#include <memory>

#include "platform/Scene.h"

namespace tresk {

// Builds the meld bench and returns its controller. It lives here because it needs the kit.
std::unique_ptr<Behaviour> build_meld_bench(Scene& scene);

}  // namespace tresk
