#pragma once

// The ways through the lobby to the online table, by taps.
// A screen that does not come throws std::runtime_error.

#include <string>
#include <vector>

#include "harness/HeadlessApp.h"
#include "ui/Kit.h"

namespace tresk {

using Apps = std::vector<HeadlessApp*>;

void await_scene(World& world, HeadlessApp& app, std::string_view scene_name, double seconds = 60);

// From the log-in panel; the answer is still to come.
void submit_login(HeadlessApp& app, const std::string& email, const std::string& password);
void submit_signup(HeadlessApp& app, const std::string& name, const std::string& email,
                   const std::string& password);

// From the main menu of an app that is logged in.
void open_table_list(World& world, HeadlessApp& app);
// `choose_rules` is called on the custom table's screen. Gives the game code.
std::string open_game(World& world, HeadlessApp& host, const Action& choose_rules = {});
void join_game(World& world, HeadlessApp& guest, const std::string& code);
// `seat` is "Opponent1" or "Opponent2".
void add_robot(World& world, HeadlessApp& host, const std::string& seat);

// Both leave the apps on their way to the table; robots take the seats that are left.
// The first app is the host. With `robot_first`, a lone guest sits to the host's right.
void start_game_with_friends(World& world, const Apps& apps, const Action& choose_rules = {},
                             bool robot_first = false);
void enter_public_table(World& world, const Apps& apps, std::string_view title = "Single Deck");

}  // namespace tresk
