/*
 * Sends the requests that concern other users and turns the answers into PlayerClass records. The
 * relation selects a set of endpoints, so friends and blocked players share the same functions.
 * List and user-info requests return a task to await, while adding and removing are sent without a
 * result. Screens pass the text of a list answer to read_players() and get only usable entries
 * back.
 */
#include "profile/Social.h"

#include <array>

#include "core/Account.h"
#include "core/Common.h"

namespace tresk {
namespace {

using Common::tagged;

// The two changes share id_tag, the tag that carries the other user's id.
struct Endpoints {
    std::string_view list;
    std::string_view add;
    std::string_view remove;
    std::string_view id_tag;
};

const Endpoints& endpoints_of(Relation relation) {
    // In the order of Relation, whose value is the index; at() throws for a value without an
    // entry.
    static constexpr std::array<Endpoints, 2> kEndpoints{{
        {"get_friends.php", "send_add_friend.php", "send_remove_friend.php", "friend_id"},
        {"get_blocked.php", "send_block_user.php", "send_remove_block.php", "block_id"},
    }};
    return kEndpoints.at(static_cast<std::size_t>(relation));
}

// The sender's fields come from an account object made for this request, followed by the other
// user's id.
std::string change_text(Scene& scene, Relation relation, int other_id) {
    const Account account(scene.prefs(), scene.device().secrets);
    return account.sender_fields("user_id") + tagged(endpoints_of(relation).id_tag, other_id);
}

// Makes a name fit for one part of a URL path. Spaces become hyphens, plain characters stay and
// other bytes are percent-encoded, so "A/B c" gives "A%2FB-c". A hyphen in the name stays too, so
// the result cannot be turned back into the name.
std::string path_segment(std::string_view name) {
    constexpr std::string_view kPlain =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string segment;
    for (const char each : name) {
        // char may be signed; without the cast a byte above 127 could give a negative index into
        // kHex.
        const auto byte = static_cast<unsigned char>(each);
        if (each == ' ') {
            segment += '-';
        } else if (kPlain.find(each) != std::string_view::npos) {
            segment += each;
        } else {
            segment += {'%', kHex[byte / 16], kHex[byte % 16]};
        }
    }
    return segment;
}

}  // namespace

// The numeric value of the screen goes out in "s", so the numbers in UserInfoFor are part of the
// request format.
Task<Answer> request_user_info(Scene& scene, int user_id, UserInfoFor screen) {
    return send_request(
        scene, "get_user_info.php",
        tagged("v", Common::Get_Version()) +
            sender_fields("u", user_id,
                          Account(scene.prefs(), scene.device().secrets).session_key_or_stars()) +
            tagged("s", static_cast<int>(screen)));
}

Task<Answer> request_relations(Scene& scene, Relation relation) {
    const Account account(scene.prefs(), scene.device().secrets);
    return send_request(scene, endpoints_of(relation).list, account.sender_fields("u"));
}

void send_add(Scene& scene, Relation relation, int other_id, std::optional<int> game_id) {
    // The game's tag is left out altogether when there is no game.
    const std::string game = game_id ? tagged("game_id", *game_id) : "";
    send_and_forget(scene, endpoints_of(relation).add,
                    game + change_text(scene, relation, other_id));
}

void send_remove(Scene& scene, Relation relation, int other_id) {
    send_and_forget(scene, endpoints_of(relation).remove, change_text(scene, relation, other_id));
}

// Does not set is_online, since a single record's "p" is read as a seat here; read_players() sets
// it for lists.
PlayerClass read_player(std::string_view record) {
    const auto number = [&](std::string_view tag) { return Common::get_xml_int(record, tag); };
    return {.user_id = number("u"),
            .display_name = Common::get_xml_data(record, "d"),
            .avatar_id = number("a"),
            .rating = number("r"),
            .trend = number("q"),
            .wins = number("w"),
            .losses = number("l"),
            .abandoned = number("f"),
            .server_table_position = number("p")};
}

std::vector<PlayerClass> read_players(std::string_view list) {
    std::vector<PlayerClass> players;
    for (const std::string& record : Common::split_records(list)) {
        PlayerClass player = read_player(record);
        player.is_online = Common::get_xml_bool(record, "p") || Common::get_xml_bool(record, "t");
        // Entries without a positive id or without a name are dropped, so the result can be
        // shorter than the list sent, or empty.
        if (player.user_id > 0 && !player.display_name.empty())
            players.push_back(std::move(player));
    }
    return players;
}

void open_player_page(Scene& scene, const PlayerClass& player) {
    const Device& device = scene.device();
    // The id closes the address: "Ann Lee" with id 42 ends in "player-profile/Ann-Lee-42".
    device.shell.open_url(device.settings.site_url + "player-profile/" +
                          path_segment(player.display_name) + "-" + std::to_string(player.user_id));
}

}  // namespace tresk
