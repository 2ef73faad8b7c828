#include "harness/LobbyWalk.h"
#include "harness/LocalService.h"
#include "screenshots/Areas.h"

namespace tresk {
namespace {

void shoot_login(Camera& camera, HeadlessApp& app) {
    app.launch(scenes::kLogin);
    camera.shoot(app, "login");
    app.tap("SignupButton");
    camera.shoot(app, "login-sign-up");
    app.tap("CreateAccountButton");
    camera.shoot(app, "login-error");
}

void shoot_public_table(Camera& camera, World& world, HeadlessApp& app, HeadlessApp& other) {
    app.launch();
    other.launch();
    open_table_list(world, app);
    camera.shoot(app, "table-list");
    app.tap("InfoButton");
    camera.shoot(app, "table-rules");
    app.launch();
    enter_public_table(world, {&app, &other});
    world.run_for(5);
    camera.shoot(app, "waiting-room");
}

void shoot_game_room(Camera& camera, World& world, HeadlessApp& host, HeadlessApp& guest) {
    host.launch();
    guest.launch();
    join_game(world, guest, open_game(world, host));
    world.run_for(2);
    camera.shoot(host, "game-room");
    host.tap("Opponent2");
    camera.shoot(host, "game-room-add-robot");
    host.tap("Add");
    world.run_for(2);
    camera.shoot(host, "game-room-full");
}

}  // namespace

void lobby_shots(Camera& camera) {
    World world;
    LocalService service(world);
    HeadlessApp app(world);
    HeadlessApp other(world);
    shoot_login(camera, app);
    service.log_in(app, "Rosalind");
    service.log_in(other, "Bartholomew");
    shoot_public_table(camera, world, app, other);
    shoot_game_room(camera, world, app, other);
}

}  // namespace tresk
