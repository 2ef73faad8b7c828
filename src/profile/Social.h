#pragma once

// The requests about other users, for every screen that sends them.

#include <optional>
#include <vector>

#include "core/PlayerClass.h"
#include "ui/ServiceClient.h"

namespace tresk {

enum class Relation { Friend, Blocked };

// Which screen asks for the user's name, avatar and unread notices.
enum class UserInfoFor { Menu = 1, Profile = 2 };
Task<Answer> request_user_info(Scene& scene, int user_id, UserInfoFor screen);

// The logged-in user's friends, or the players whom they have blocked.
Task<Answer> request_relations(Scene& scene, Relation relation);
// Nobody waits for these: the screen changes its own lists at once.
void send_add(Scene& scene, Relation relation, int other_id, std::optional<int> game_id = {});
void send_remove(Scene& scene, Relation relation, int other_id);

// One record of a list of players; its "p" is taken as the seat.
PlayerClass read_player(std::string_view record);
// Those records that name a user; "p" or "t" tells that they are online.
std::vector<PlayerClass> read_players(std::string_view list);

void open_player_page(Scene& scene, const PlayerClass& player);

}  // namespace tresk
