/*
 * Walks headless apps through the lobby by tapping and typing, and runs the world where a screen
 * has to wait for something to appear. The host's open_game yields the code that join_game types
 * for each guest, and start_game_with_friends strings these together with the robots and the
 * start. Each walk expects its app on the right screen, as a tap on an object that is not shown
 * throws.
 */
#include "harness/LobbyWalk.h"

#include <stdexcept>

#include "core/TableState.h"

namespace tresk {
namespace {

void await(World& world, HeadlessApp& app, std::string_view target) {
    if (world.run_until([&] { return app.find(target) != nullptr; })) return;
    throw std::runtime_error(std::string(target) + " did not appear in " + app.scene_name());
}

}  // namespace

void await_scene(World& world, HeadlessApp& app, std::string_view scene_name, double seconds) {
    if (world.run_until([&] { return app.scene_name() == scene_name; }, seconds)) return;
    throw std::runtime_error(app.scene_name() + " did not lead to " + std::string(scene_name));
}

void submit_login(HeadlessApp& app, const std::string& email, const std::string& password) {
    app.type("EmailInput", email);
    app.type("PasswordInput", password);
    app.tap("LoginButton");
}

void submit_signup(HeadlessApp& app, const std::string& name, const std::string& email,
                   const std::string& password) {
    app.tap("SignupButton");
    app.type("DisplayName", name);
    app.type("SignupEmailInput", email);
    app.type("SignupPasswordInput", password);
    app.type("ConfirmPasswordInput", password);
    app.tap("CreateAccountButton");
}

void open_table_list(World& world, HeadlessApp& app) {
    app.tap("newgame");
    app.tap("OnlineButton");
    await(world, app, "TableRow");
}

std::string open_game(World& world, HeadlessApp& host, const Action& choose_rules) {
    open_table_list(world, host);
    host.tap("InviteButton");
    // An empty action leaves the rules as the screen offers them.
    if (choose_rules) choose_rules();
    host.tap("ContinueButton");
    await(world, host, "GameCode");
    return host.text_of("GameCode");
}

void join_game(World& world, HeadlessApp& guest, const std::string& code) {
    guest.tap("newgame");
    guest.type("EnterCode", code);
    guest.tap("JoinButton");
    await(world, guest, "GameCode");
}

void add_robot(World& world, HeadlessApp& host, const std::string& seat) {
    host.tap(seat);
    host.tap("AddBotPanel/ConfirmButton");
    // The tap only asks for a robot; the seat's text changes once somebody has taken it.
    if (!world.run_until([&] { return host.text_of(seat + "/Text") != "Waiting..."; })) {
        throw std::runtime_error("no robot took the seat " + seat);
    }
}

void start_game_with_friends(World& world, const Apps& apps, const Action& choose_rules,
                             bool robot_first) {
    HeadlessApp& host = *apps.front();
    const std::string code = open_game(world, host, choose_rules);
    const bool one_robot = apps.size() == kSeatCount - 1;
    // A host alone gets a robot in both seats. When one seat is left over, robot_first fills
    // Opponent1 before the guest joins; otherwise the guest joins first and the robot takes
    // Opponent2. With a full set of apps no robot is added.
    if (apps.size() == 1 || (one_robot && robot_first)) add_robot(world, host, "Opponent1");
    for (HeadlessApp* app : apps) {
        if (app != &host) join_game(world, *app, code);
    }
    if (apps.size() == 1 || (one_robot && !robot_first)) add_robot(world, host, "Opponent2");
    // The host's screen may learn of the last arrivals only later, so the button is awaited before
    // the tap.
    await(world, host, "PlayButton");
    host.tap("PlayButton");
}

void enter_public_table(World& world, const Apps& apps, std::string_view title) {
    for (HeadlessApp* app : apps) {
        open_table_list(world, *app);
        app->tap(title);
    }
}

}  // namespace tresk
