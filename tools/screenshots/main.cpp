/*
 * Takes screenshots of the app's areas without a display. main() checks the arguments, starts Qt
 * and hands a Camera to shoot_areas(), which runs the entries of kAreas whose names contain the
 * filter. The exit code reports success only if something matched and nothing failed.
 */
#include <QGuiApplication>
#include <iostream>

#include "screenshots/Areas.h"

namespace tresk {
namespace {

struct Area {
    std::string_view name;
    void (*shoot)(Camera&);
};

constexpr Area kAreas[] = {
    {"art", [](Camera& camera) { camera.shoot_art(); }},
    {"kit", kit_shots},
    {"menu", menu_shots},
    {"table", table_shots},
    {"records", records_shots},
    {"lobby", lobby_shots},
    {"online", online_shots},
    {"profile", profile_shots},
    {"meld-bench", meld_bench_shots},
};

// An area that fails does not keep the others from being shot.
bool shoot_areas(Camera& camera, std::string_view filter) {
    int matched = 0;
    int failed = 0;
    for (const Area& area : kAreas) {
        // An empty filter is found in each name, so leaving it out shoots everything; "me" picks
        // menu and meld-bench.
        if (area.name.find(filter) == std::string_view::npos) continue;
        ++matched;
        try {
            area.shoot(camera);
        } catch (const std::exception& error) {
            std::cerr << area.name << ": " << error.what() << '\n';
            ++failed;
        }
    }
    if (matched == 0) std::cerr << "No area's name contains '" << filter << "'.\n";
    return matched > 0 && failed == 0;
}

}  // namespace
}  // namespace tresk

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        std::cerr << "Usage: tresk-screenshots DIR [NAME-FILTER]\n";
        return EXIT_FAILURE;
    }
    // Qt picks its platform plugin while QGuiApplication is constructed, so this has to be set
    // before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    tresk::Camera camera(argv[1]);
    return tresk::shoot_areas(camera, argc == 3 ? argv[2] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
}
