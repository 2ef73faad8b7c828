/*
 * Asks the device whether the analytics dependencies are there; the answer comes back through a
 * scene callback and either enables collection or leaves it off and logs why.
 */
#include "lobby/AnalyticsStarter.h"

namespace tresk {

void AnalyticsStarter::Start() {
    const auto checked = [this](const Analytics::Dependencies& found) {
        if (found.available) return scene_.device().analytics.enable_collection();
        scene_.log("Could not resolve all analytics dependencies: " + found.status + "\n" +
                   found.exception);
    };
    scene_.device().analytics.check_dependencies(scene_.callback<Analytics::Dependencies>(checked));
}

}  // namespace tresk
