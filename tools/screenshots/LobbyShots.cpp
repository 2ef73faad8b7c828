/*
 * Takes two players through login, the list of tables, a public waiting room and a game among
 * friends. Both apps share one `World` and one `LocalService`, so what one player does can reach
 * the other once the world runs. Both are logged in first, and each part relaunches the apps it
 * needs instead of relying on the screen that the part before it left.
 */
#include "core/Common.h"
#include "core/PrefKeys.h"
#include "harness/LobbyWalk.h"
#include "harness/LocalService.h"
#include "screenshots/Areas.h"

namespace tresk {
namespace {

// The avatar is stored at the service and in the app's preferences, so that both sides agree on
// it. The launch comes last, so that the app starts with the new value.
void log_in(LocalService& service, HeadlessApp& app, const std::string& name, int avatar_id) {
    const TestUser user = service.log_in(app, name);
    service.call("update_avatar.php",
                 kVersionField + user.user_id() + Common::tagged("avatar_id", avatar_id));
    app.device.prefs.set_int(pref::kAvatarIndex, avatar_id);
    app.launch();
}

void shoot_login(Camera& camera, World& world, HeadlessApp& app) {
    app.launch(scenes::kLogin);
    camera.shoot(app, "login");
    submit_login(app, "rosalind@example.org", "wrong password");
    // A picture lets no time pass, so the world has to run before the service's answer can be
    // seen.
    world.run_for(1);
    camera.shoot(app, "login-error");
    app.tap("OkButton");
    app.tap("SignupButton");
    camera.shoot(app, "login-signup");
    app.tap("CloseButton");
    app.tap("ForgotButton");
    app.type("ResetEmailInput", "rosalind@example.org");
    camera.shoot(app, "login-reset");
    app.tap("ResetButton");
    world.run_for(1);
    camera.shoot(app, "login-reset-sent");
}

void shoot_table_list(Camera& camera, World& world, HeadlessApp& app) {
    app.launch();
    open_table_list(world, app);
    camera.shoot(app, "tables");
    app.tap("InfoButton");
    camera.shoot(app, "tables-rules");
    app.tap("CloseButton");
    app.tap("Single Deck Experts");
    camera.shoot(app, "tables-refused");
}

void shoot_public_table(Camera& camera, World& world, HeadlessApp& app, HeadlessApp& other) {
    app.launch();
    enter_public_table(world, {&app, &other});
    world.run_for(3);
    camera.shoot(app, "waiting-room");
    // This is the app's own player; the other one is tapped after going back, which gives the two
    // variants of the same panel.
    app.tap("Rosalind");
    camera.shoot(app, "waiting-room-self");
    app.back();
    app.tap("Bartholomew");
    camera.shoot(app, "waiting-room-player");
    app.tap("FriendButton");
    camera.shoot(app, "waiting-room-add-friend");
    await_scene(world, app, scenes::kPregameWaitingRoom);
    world.run_for(0.1);
    camera.shoot(app, "pregame-public");
}

void shoot_friends_game(Camera& camera, World& world, HeadlessApp& host, HeadlessApp& guest) {
    host.launch();
    guest.launch();
    // The code comes from the host's new game, and the guest needs it to join, so the host has to
    // be first.
    const std::string code = open_game(world, host);
    world.run_for(1);
    camera.shoot(host, "pregame-new");
    join_game(world, guest, code);
    // The seat is still free here, so the tap offers a robot. The same tap further down finds the
    // robot that was confirmed in between and offers to remove it.
    host.tap("Opponent2");
    camera.shoot(host, "pregame-add-robot");
    host.tap("ConfirmButton");
    world.run_for(3);
    camera.shoot(host, "pregame-host");
    camera.shoot(guest, "pregame-guest");
    host.tap("Opponent2");
    camera.shoot(host, "pregame-remove-robot");

    // The wrong code goes straight into the preferences and the waiting room is launched directly,
    // so the menu has no chance to turn it down. It also stays there afterwards, which suits a
    // last step.
    guest.device.prefs.set_string(pref::kGameCode, "WRONG");
    guest.launch(scenes::kPregameWaitingRoom);
    world.run_for(1);
    camera.shoot(guest, "pregame-error");
    guest.tap("Change Code");
    camera.shoot(guest, "menu-code-to-correct");
}

}  // namespace

void lobby_shots(Camera& camera) {
    // The world and the service are declared before the apps and therefore outlive them, as locals
    // are destroyed in reverse order.
    World world;
    LocalService service(world);
    HeadlessApp app(world);
    HeadlessApp other(world);
    log_in(service, app, "Rosalind", 5);
    log_in(service, other, "Bartholomew", 12);

    shoot_login(camera, world, app);
    shoot_table_list(camera, world, app);
    shoot_public_table(camera, world, app, other);
    shoot_friends_game(camera, world, app, other);
}

}  // namespace tresk
