/*
 * Writes the seated players as one line of tagged fields apiece and reads them back. Both
 * directions walk the same field table, so a number added there is stored and restored together.
 * Reading ends with a check of the whole group, and a single bad player rejects the entire text.
 */
#include "core/SeatedPlayers.h"

#include <algorithm>
#include <set>

#include "core/Common.h"
#include "core/TableState.h"

namespace tresk {
namespace {

// Pairs a tag with a pointer to an int member, which lets one loop read or write the numbers.
struct NumberField {
    std::string_view tag;
    int PlayerClass::*member;
};

// In the order written, after the id and the name.
constexpr std::array kNumberFields{
    NumberField{"avatar_id", &PlayerClass::avatar_id},
    NumberField{"rating", &PlayerClass::rating},
    NumberField{"wins", &PlayerClass::wins},
    NumberField{"losses", &PlayerClass::losses},
    NumberField{"abandoned", &PlayerClass::abandoned},
    NumberField{"server_table_position", &PlayerClass::server_table_position},
    NumberField{"local_position", &PlayerClass::local_position},
};

PlayerClass read_player(std::string_view line) {
    PlayerClass player{.user_id = Common::get_xml_int(line, "id"),
                       .display_name = Common::get_xml_data(line, "display_name"),
                       .is_friend = Common::get_xml_bool(line, "friend"),
                       .is_blocked = Common::get_xml_bool(line, "blocked")};
    // Trend and is_online are not part of the text, so they keep their defaults.
    for (const auto& [tag, member] : kNumberFields) player.*member = Common::get_xml_int(line, tag);
    return player;
}

bool fill_the_table(const std::vector<PlayerClass>& players) {
    const auto user = std::ranges::find(players, kUserSeat, &PlayerClass::local_position);
    // The other seats are computed from the user's, so the user must be found before `user` is
    // dereferenced below.
    if (players.size() != kSeatCount || user == players.end()) return false;

    std::set<int> ids;
    std::set<int> seats;
    return std::ranges::all_of(players, [&](const PlayerClass& player) {
        const int seat =
            get_local_position(player.server_table_position, user->server_table_position);
        // An insert reports false for a value already in its set, which is how a repeated user or
        // seat is caught. With three players and three distinct valid seats, no seat can be left
        // empty.
        return player.user_id > 0 && ids.insert(player.user_id).second && is_seat(seat) &&
               seat == player.local_position && seats.insert(seat).second;
    });
}

}  // namespace

std::string write_seated_players(const std::vector<PlayerClass>& players) {
    std::string text;
    for (const PlayerClass& player : players) {
        text += Common::tagged("id", player.user_id);
        text += Common::tagged("display_name", player.display_name);
        for (const auto& [tag, member] : kNumberFields) text += Common::tagged(tag, player.*member);
        text += Common::Get_Bool_Setting_XML("friend", player.is_friend);
        text += Common::Get_Bool_Setting_XML("blocked", player.is_blocked);
        // The line break separates the records; the reader splits on it.
        text += '\n';
    }
    return text;
}

std::optional<std::vector<PlayerClass>> read_seated_players(std::string_view text) {
    std::vector<PlayerClass> players;
    for (const std::string_view line : Common::split(text, '\n')) {
        players.push_back(read_player(line));
    }
    if (!fill_the_table(players)) return std::nullopt;
    return players;
}

}  // namespace tresk
