/*
 * Opens the meld bench, chooses the high hand, has its melds tallied and takes one picture.
 */
#include "screenshots/Areas.h"

namespace tresk {

void meld_bench_shots(Camera& camera) {
    World world;
    HeadlessApp app(world);
    app.launch(scenes::kMeldBench);
    app.tap("High hand");
    app.tap("Tally melds");
    camera.shoot(app, "meld-bench");
}

}  // namespace tresk
