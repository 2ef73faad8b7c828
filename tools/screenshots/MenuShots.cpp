/*
 * Photographs the main menu, the choice of opponents, the custom table and the options. The first
 * picture is taken before anyone logs in, and the later ones use the same app with its account and
 * preferences.
 */
#include "core/PrefKeys.h"
#include "harness/LocalService.h"
#include "screenshots/Areas.h"

namespace tresk {
namespace {

void shoot_menu(Camera& camera, HeadlessApp& app) {
    // A hundred spaces fill the place of a saved game. The value is set before the launch and not
    // cleared afterwards, so it is still there for the later pictures.
    app.device.prefs.set_string(pref::kCurrentGame, std::string(100, ' '));
    app.launch();
    app.tap("MenuButton");
    camera.shoot(app, "menu-panel");
    app.tap("CloseButton");
    app.tap("New Game");
    camera.shoot(app, "menu-new-game");
    app.type("EnterCode", "AB1");
    app.tap("Join");
    camera.shoot(app, "menu-bad-code");
}

void shoot_options(Camera& camera, HeadlessApp& app) {
    app.launch(scenes::kOptions);
    camera.shoot(app, "options");
    // Each name is both the button to tap and the end of the file's name, as in
    // "options-CardBacks". Going back returns to the options, where the next button is.
    for (const std::string button : {"BackgroundButton", "CardBacks", "CardFaces"}) {
        app.tap(button);
        camera.shoot(app, "options-" + button);
        app.back();
    }
    app.tap("MenuButton");
    camera.shoot(app, "top-menu");
}

}  // namespace

void menu_shots(Camera& camera) {
    World world;
    LocalService service(world);
    HeadlessApp app(world);
    app.launch();
    camera.shoot(app, "menu-first-start");

    service.log_in(app, "Rosalind");
    shoot_menu(camera, app);
    app.launch();
    world.run_for(1);
    camera.shoot(app, "menu");

    app.launch(scenes::kOpponents);
    app.tap("Tobias");
    app.tap("Zezar");
    camera.shoot(app, "opponents");
    app.launch(scenes::kCustomTable);
    camera.shoot(app, "custom-table");
    shoot_options(camera, app);
}

}  // namespace tresk
