#pragma once

#include "platform/Engine.h"

namespace tresk {

// Every screen of the app, by name.
SceneCatalog all_scenes();

}  // namespace tresk
