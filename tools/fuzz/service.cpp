// Each line of the input is a request to a service that has users, a room and a running game.
// Its first byte picks the endpoint, its second the sender and the time that passes; the rest
// stands before a set of valid fields, and so overrides any of them.

#include <array>
#include <cstdlib>

#include "core/Common.h"
#include "platform/Jpeg.h"
#include "rig/ServiceRig.h"

namespace tresk {
namespace {

using Common::tagged;

// Split at single spaces; .php is added when one is called. The first byte of a line is reduced to
// an index into these 54 names, so adding or moving a name changes what existing inputs do.
constexpr std::string_view kEndpoints =
    "check_ready_bid check_ready_hand check_ready_trick check_trick_start delete_user enter_table "
    "get_best_hand get_blocked get_bot_turn get_friends get_game get_inbox get_select_table "
    "get_user_info get_user_stats join_game login m_check_in new_game new_user password_reset "
    "pregame_check_in request_sync second_pulse send_add_bot send_add_friend send_bid "
    "send_bid_ready send_block_user send_chat send_deal_finish send_delete_inbox send_discard "
    "send_end_trick send_game_dump send_game_finish send_hand_finish send_hand_ready send_i_quit "
    "send_melds send_parity send_pass send_read_inbox send_remove_block send_remove_bot "
    "send_remove_friend send_search send_trick send_trick_ready send_trump start_game "
    "update_avatar update_user waiting_check_in";

std::string game_fields(const std::string& opened) {
    const std::string id = Common::get_xml_data(opened, "game_id");
    return tagged("game_id", id) + tagged("g", id) +
           tagged("game_code", Common::get_xml_data(opened, "game_code"));
}

// A real picture, with the text written over a part of its headers.
std::string damaged_jpeg(const std::string& text, std::size_t offset) {
    // A text longer than what is left of the file makes it grow, as replace cuts only the count to
    // fit.
    return encode_jpeg(Common::TexToTex2({})).replace(offset, text.size(), text);
}

void fuzz(std::string_view input) {
    service::Time now{};
    // The rig reads this variable through the reference, so time stands still except where the
    // loop below adds to it.
    ServiceRig rig([&] { return now; });
    const std::array users{rig.sign_up("Ann"), rig.sign_up("Bo"), rig.sign_up("Cy")};
    // Ann hosts the first game and Cy the second. Bo and a robot fill the first, which is then
    // started; nobody joins the second here.
    const std::array games{game_fields(rig.call("new_game.php", new_game_fields(users[0]))),
                           game_fields(rig.call("new_game.php", new_game_fields(users[2])))};
    rig.call("join_game.php",
             join_game_fields(users[1], Common::get_xml_data(games[0], "game_code")));
    rig.call("send_add_bot.php", games[0] + users[0].user_id() + tagged("pos", 3));
    for (const char* step : {"pregame_check_in.php", "start_game.php"})
        rig.call(step, games[0] + users[0].u() + users[0].user_id());
    // Without a running game the inputs would reach little, so a failed setup counts as a crash.
    if (Common::get_xml_int(rig.call("get_game.php", games[0] + users[0].user_id()), "error") != 0)
        std::abort();

    const auto endpoints = Common::split(kEndpoints, ' ');
    for (const std::string_view line : Common::split(input, '\n')) {
        if (line.size() < 2) continue;
        // Two choices lie beyond the names: 54 sends a raw GET and 55 uploads a picture. The byte
        // 'a' is 97, and 97 % 56 is 41, which picks send_pass.
        const auto choice = static_cast<unsigned char>(line[0]) % (endpoints.size() + 2);
        const auto manner = static_cast<unsigned char>(line[1]);
        const std::string text(line.substr(2));
        // For the byte 'b', 98, the sender is 98 % 3 = 2, so Cy, and the clock later moves by 98 /
        // 16 = 6 seconds.
        const std::size_t sender = manner % users.size();
        const TestUser& user = users[sender];
        if (choice == endpoints.size()) {
            rig.get(text);
        } else if (choice > endpoints.size()) {
            rig.service.answer({"/apps/image_upload.php",
                                {{"user_id", std::to_string(user.id)},
                                 {"sk", user.key},
                                 {"UserPic", damaged_jpeg(text, manner)}}});
        } else {
            // games[sender / 2] gives users 0 and 1 the first game and user 2 the second, so each
            // names a game they are in unless the text says otherwise.
            rig.call(std::string(endpoints[choice]) + ".php",
                     text + user.u() + user.user_id() + games[sender / 2] +
                         login_fields(user.email, user.password) + new_game_fields(user) +
                         tagged("display_name", user.name) + tagged("v", 11));
        }
        now += std::chrono::seconds(manner / 16);
        // The tick follows the step of the clock, so the service sees the new time before the next
        // request.
        rig.service.tick();
    }
}

}  // namespace
}  // namespace tresk

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    tresk::fuzz({data, size});
    return 0;
}
