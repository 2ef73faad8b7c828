#include "game/Scenes.h"

#include "core/SceneNames.h"
#include "ui/MeldSQCScene.h"

namespace tresk {

SceneCatalog all_scenes() {
    SceneCatalog catalog;
    catalog.emplace(scenes::kMeldBench, build_meld_bench);
    return catalog;
}

}  // namespace tresk
