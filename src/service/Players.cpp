/*
 * Reads players from the users table, answers for robots without it, and writes both as tagged
 * records. Who is online comes from elsewhere: the time each id was last noted here, and a
 * callback that knows who is playing.
 */
#include "service/Players.h"

#include "core/Roster.h"
#include "service/Call.h"
#include "service/Database.h"

namespace tresk::service {
namespace {

// Exclusive: somebody last seen at 12:00:00 is no longer online at 12:05:00.
constexpr std::chrono::minutes kOnlineSpan{5};

}  // namespace

// Leaves out the trend, which list adds itself.
std::string player_record(const Player& player) {
    return tagged("u", player.id) + tagged("d", player.name) + tagged("a", player.avatar_id) +
           tagged("r", player.rating) + tagged("w", player.wins) + tagged("l", player.losses) +
           tagged("f", player.abandoned);
}

// Runs the statement to its end. The query must deliver every column named here, trend included.
std::vector<Player> read_players(Database::Rows rows) {
    std::vector<Player> players;
    while (rows.executeStep()) {
        players.push_back({.id = rows.getColumn("id"),
                           .name = rows.getColumn("name").getString(),
                           .avatar_id = rows.getColumn("avatar_id"),
                           .rating = rows.getColumn("rating"),
                           .wins = rows.getColumn("wins"),
                           .losses = rows.getColumn("losses"),
                           .abandoned = rows.getColumn("abandoned"),
                           .trend = rows.getColumn("trend")});
    }
    return players;
}

Players::Players(Database& database, Clock now, std::function<bool(int)> is_playing)
    : database_(database), now_(std::move(now)), is_playing_(std::move(is_playing)) {}

// A robot gets only id, name and avatar; its other fields keep the defaults of Player. Nothing is
// returned for an id that is neither a robot's nor in the table.
std::optional<Player> Players::find(int id) const {
    // The app redraws a seat only when its avatar id changes, so each robot has its own.
    if (is_robot(id)) return Player{.id = id, .name = std::string(robot_name(id)), .avatar_id = id};
    const auto found = read_players(database_.query("SELECT * FROM users WHERE id = ?", id));
    if (found.empty()) return std::nullopt;
    return found.front();
}

// Asks the table alone, without the special case for robots that find has.
bool Players::has_account(int id) const {
    return database_.number("SELECT 1 FROM users WHERE id = ?", id);
}

// Not written to the database, so after a restart a user counts as seen only once noted again.
void Players::note_seen(int id) {
    last_seen_[id] = now_();
}

// The two fields are independent: a user can be playing without having been noted lately. An id
// never noted is simply not online.
std::string Players::online_fields(int id) const {
    const auto seen = last_seen_.find(id);
    return tagged("p", is_playing_(id)) +
           tagged("t", seen != last_seen_.end() && now_() - seen->second < kOnlineSpan);
}

// Keeps the order of the players given; an empty list gives an empty string.
std::string Players::list(const std::vector<Player>& players) const {
    std::string records;
    for (const Player& player : players) {
        add_record(records,
                   player_record(player) + tagged("q", player.trend) + online_fields(player.id));
    }
    return records;
}

}  // namespace tresk::service
