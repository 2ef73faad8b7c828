#include "game/Scenes.h"

#include "core/SceneNames.h"

namespace tresk {

SceneCatalog all_scenes() {
    SceneCatalog catalog;
    return catalog;
}

}  // namespace tresk
