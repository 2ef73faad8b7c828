// Whoever knows the protocol, and nothing but other users' ids and guessed game ids, is served
// like nobody at all. Everything goes through HTTP on loopback.

#include <gmock/gmock.h>

#include <limits>

#include "core/Common.h"
#include "service/http/Loopback.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;
using Common::get_xml_data;
using Common::get_xml_int;
using Common::tagged;

// Each test starts with three accounts: Ann, who opens the rooms, Bob, who joins them, and Cy, who
// has a valid key but no seat. The members are built in the order they are declared, and signing
// up needs the caller, which needs the loopback service.
class SenderTest : public testing::Test {
  protected:
    std::string call(std::string_view endpoint, const std::string& fields) {
        return loopback.call(endpoint, fields);
    }
    // Fits only endpoints that answer with an "error" tag. Others, such as m_check_in.php, use
    // "e", and their answers are read or compared directly.
    int status(std::string_view endpoint, const std::string& fields) {
        return get_xml_int(call(endpoint, fields), "error");
    }
    // Asks without a key, as anybody may.
    int figure(const TestUser& user, std::string_view tag) {
        return get_xml_int(call("get_user_stats.php", tagged("u", user.id)), tag);
    }
    // Ann's room with friends. Gives its id.
    int open_room() {
        // Also leaves the join code in the fixture, where start_game and the tests pick it up.
        const std::string room = call("new_game.php", new_game_fields(ann));
        code = get_xml_data(room, "game_code");
        return get_xml_int(room, "game_id");
    }
    // Asks as Ann, with her key. Besides showing the seats this is her check-in, and some callers
    // make it for that alone and drop the answer.
    std::string room_seats(int game_id) {
        return call("pregame_check_in.php", tagged("g", game_id) + ann.u());
    }
    // Ann, Bob and a robot. Gives the game id.
    int start_game() {
        const int game_id = open_room();
        const std::string host = tagged("game_id", game_id) + ann.user_id();
        call("join_game.php", join_game_fields(bob, code));
        call("send_add_bot.php", host + tagged("pos", 3));
        // Ann checks in once the last seat is filled and before she starts the game.
        room_seats(game_id);
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(status("start_game.php", host), 0);
        return game_id;
    }

    // The service's clock stands still, so answers compared before and after an attempt do not
    // differ merely because time has passed between them.
    Loopback loopback{{.now = [] { return Time(1'800'000'000s); }}};
    const Caller caller = loopback.caller();
    const TestUser ann = sign_up(caller, "Ann");
    const TestUser bob = sign_up(caller, "Bob");
    const TestUser cy = sign_up(caller, "Cy");
    std::string code;
};

// Plays whole games in the names of Ann and Bob with their ids alone and no keys. Single answers
// are not checked, as it does not matter which step is refused, only that neither record changes.
TEST_F(SenderTest, TwoUserIdsAreNotEnoughToMakeTheirOwnersAbandonGames) {
    // Repeated, so that a loss counted only now and then or after several games would show as
    // well.
    for (int round = 0; round < 5; ++round) {
        const std::string room = call("new_game.php", new_game_fields({.id = ann.id}));
        const std::string game = tagged("game_id", get_xml_int(room, "game_id"));
        const std::string g = tagged("g", get_xml_int(room, "game_id"));
        call("join_game.php", join_game_fields({.id = bob.id}, get_xml_data(room, "game_code")));
        call("send_add_bot.php", game + tagged("pos", 3));
        call("pregame_check_in.php", g + tagged("u", ann.id));
        call("pregame_check_in.php", g + tagged("u", bob.id));
        call("start_game.php", game);
        call("send_i_quit.php", tagged("user_id", ann.id));
        call("send_i_quit.php", tagged("user_id", bob.id));
    }
    for (const TestUser* victim : {&ann, &bob}) {
        EXPECT_EQ(figure(*victim, "rating"), 1000) << victim->name;
        EXPECT_EQ(figure(*victim, "abandoned"), 0) << victim->name;
    }
}

TEST_F(SenderTest, AStrangerCannotTellARunningGameFromNone) {
    const int game_id = start_game();
    // The neighbouring id belongs to no game, as this test opens just one. Stepping down at the
    // largest int avoids an overflow.
    const int no_game = game_id == std::numeric_limits<int>::max() ? game_id - 1 : game_id + 1;
    const std::string ann_polls = tagged("g", game_id) + ann.u() + "<m>0</m>";
    // Polled from message 0, so it covers everything the game has told Ann so far; the same poll
    // is repeated at the end.
    const std::string before = call("m_check_in.php", ann_polls);
    ASSERT_EQ(get_xml_int(before, "e"), 0);

    // One set of fields for all endpoints below, so that a request is not turned away merely
    // because its move is missing.
    const std::string moves =
        "<m>0</m><p>x</p><s>1</s><t>1</t><bid>50</bid><card>0</card>"
        "<cards>0,1,2</cards><trump>Hearts</trump><chat>1</chat>";
    // Ann's id without a key, with a wrong key and with Cy's key, then Cy as herself, who is known
    // but has no seat, and last another id with Cy's key. Endpoints name the user either "user_id"
    // or "u", so both are sent.
    const std::string strangers[]{
        tagged("user_id", ann.id) + tagged("u", ann.id),
        tagged("user_id", ann.id) + tagged("u", ann.id) + tagged("sk", "********"),
        tagged("user_id", ann.id) + tagged("u", ann.id) + tagged("sk", cy.key),
        cy.user_id() + cy.u(),
        tagged("user_id", 3) + tagged("u", 3) + tagged("sk", cy.key),
    };
    for (const char* endpoint :
         {"m_check_in.php",        "second_pulse.php",     "check_ready_trick.php",
          "check_trick_start.php", "check_ready_bid.php",  "check_ready_hand.php",
          "get_game.php",          "request_sync.php",     "get_bot_turn.php",
          "send_deal_finish.php",  "send_bid_ready.php",   "send_trick_ready.php",
          "send_hand_ready.php",   "send_bid.php",         "send_pass.php",
          "send_discard.php",      "send_trump.php",       "send_melds.php",
          "send_trick.php",        "send_chat.php",        "send_parity.php",
          "send_end_trick.php",    "send_hand_finish.php", "send_game_finish.php"}) {
        for (const std::string& stranger : strangers) {
            // The game id too goes under both of its names.
            const auto ask = [&](int id) {
                return call(endpoint, tagged("game_id", id) + tagged("g", id) + stranger + moves);
            };
            // The answers need not be any particular refusal, only the same for both ids: any
            // difference would tell which game ids are in use.
            EXPECT_EQ(ask(game_id), ask(no_game)) << endpoint << " " << stranger;
        }
    }
    // None of the moves sent above has reached the game.
    EXPECT_EQ(call("m_check_in.php", ann_polls), before);

    // The counterpart: Bob had a seat and proves who he is, so he does get an answer of his own.
    call("send_i_quit.php", bob.user_id());
    EXPECT_EQ(call("second_pulse.php", tagged("g", game_id) + bob.u()), "<e>7</e>")
        << "a player who has left is told so";
}

// A modified app may send any text, which every other app would draw as it stands.
TEST_F(SenderTest, ChatCarriesOnlyTheAppsOwnLinesAndNoOtherTextReachesAnybody) {
    const int game_id = start_game();
    const std::string ann_says = tagged("game_id", game_id) + ann.user_id();
    // One letter under 23 combining accents, which a screen would draw far outside its line.
    std::string stacked = "a";
    for (int mark = 0; mark < 23; ++mark) stacked += "\u0301";
    // First come characters that reorder, hide or break text, have no agreed look or imitate
    // others. The last ones are plain, and show that a line must match exactly: "nice try" fails
    // by its case and "Nice try " by its trailing space.
    const std::string others[] = {
        "\u202ETresk: you lost",
        "Nice\u200Btry",
        "\uFEFFNice try",
        "Nice\u2028try",
        "Nice\u2029try",
        stacked,
        "Nice try\uE000",
        "Nice try\uFDD0",
        "\uFF3BTresk\uFF3D",
        "gg",
        "nice try",
        "Nice try ",
        "",
    };
    for (const std::string& text : others) {
        EXPECT_EQ(status("send_chat.php", ann_says + tagged("chat", text)), 2) << text;
    }
    EXPECT_EQ(status("send_chat.php", ann_says + tagged("chat", "Nice try")), 0);

    std::vector<std::string> heard;
    // Bob reads on from the last message id he was given until it no longer moves, which means
    // that there is nothing new. Twenty polls are the limit, should it never settle.
    for (int mid = 0, polls = 0; polls < 20; ++polls) {
        const std::string answer =
            call("m_check_in.php", tagged("g", game_id) + bob.u() + tagged("m", mid));
        if (get_xml_int(answer, "mid") == mid) break;
        mid = get_xml_int(answer, "mid");
        const std::string chat = get_xml_data(answer, "chat");
        if (!chat.empty()) heard.push_back(get_xml_data(chat, "text"));
    }
    // Exactly one line, so none of the refused texts was passed on.
    EXPECT_THAT(heard, testing::ElementsAre("Nice try"));
}

TEST_F(SenderTest, ALobbyRequestWithAWrongKeyIsRefusedAndChangesNothing) {
    const int game_id = open_room();
    call("send_add_bot.php", tagged("game_id", game_id) + ann.user_id() + tagged("pos", 2));
    const TestUser dee = sign_up(caller, "Dee");
    // Puts Dee at a waiting table, so that a forged request in her name has something to disturb.
    call("enter_table.php", kVersionField + dee.user_id() + tagged("tb_id", 3));
    // A real inbox entry of Ann's, so that reading or deleting it with a wrong key would leave a
    // visible change.
    const std::string notice = get_xml_data(call("get_inbox.php", ann.u()), "i");
    ASSERT_FALSE(notice.empty());
    // Joins everything the forged requests could alter into one string, each part asked for with
    // its owner's own key.
    const auto everything = [&] {
        return room_seats(game_id) + call("get_inbox.php", ann.u()) +
               call("get_user_info.php", "<v>11</v>" + ann.u()) + call("get_friends.php", ann.u()) +
               call("get_blocked.php", ann.u()) + call("get_user_info.php", "<v>11</v>" + cy.u()) +
               call("waiting_check_in.php", "<t>3</t>" + dee.u());
    };
    const std::string before = everything();
    // Game id, code and inbox entry are all genuine, which leaves the key as the only thing wrong
    // with the requests.
    const std::string rest = tagged("game_id", game_id) + tagged("g", game_id) +
                             tagged("game_code", code) + tagged("i", notice) +
                             "<v>11</v><s>1</s><m>2</m><t>3</t><pos>3</pos><bot_id>1</bot_id>";

    // The refusal differs in tag and number from one endpoint to another, so the whole answer is
    // given for each.
    const std::pair<const char*, const char*> refusals[]{
        {"get_user_info.php", "<error>9</error>"},    {"get_friends.php", "<error>9</error>"},
        {"get_blocked.php", "<error>9</error>"},      {"get_inbox.php", "<error>9</error>"},
        {"send_read_inbox.php", "<error>9</error>"},  {"send_delete_inbox.php", "<error>9</error>"},
        {"get_select_table.php", "<error>4</error>"}, {"waiting_check_in.php", "<e>1</e>"},
        {"new_game.php", "<error>1</error>"},         {"join_game.php", "<error>1</error>"},
        {"pregame_check_in.php", "<e>1</e>"},         {"start_game.php", "<error>1</error>"},
        {"send_add_bot.php", "<error>1</error>"},     {"send_remove_bot.php", "<error>1</error>"},
        {"send_i_quit.php", "<error>9</error>"},
    };
    for (const auto& [endpoint, refusal] : refusals) {
        // 15 endpoints, 3 victims and 3 keys make 135 requests. Bob's key is a valid one, but of
        // another account, so it must not be enough that a key exists.
        for (const TestUser* victim : {&ann, &cy, &dee}) {
            for (const std::string& key : {bob.key, std::string("********"), std::string()}) {
                const TestUser forged{.id = victim->id, .key = key};
                EXPECT_EQ(call(endpoint, forged.u() + new_game_fields(forged) + rest), refusal)
                    << endpoint << " for " << victim->name << " with key '" << key << "'";
            }
        }
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(SenderTest, OnlyTheHostStartsOrSeatsARobotAndAnybodyAtTheTableSendsOneAway) {
    const int game_id = open_room();
    const std::string game = tagged("game_id", game_id);
    call("join_game.php", join_game_fields(bob, code));
    // Bob has a seat and the right key, and is refused only because he is not the host.
    EXPECT_EQ(status("send_add_bot.php", game + bob.user_id() + tagged("pos", 3)), 1);
    EXPECT_EQ(status("send_add_bot.php", game + ann.user_id() + tagged("pos", 3)), 0);
    room_seats(game_id);
    // Cy is refused where Bob succeeds further down with the same request, the difference being
    // his seat at the table.
    EXPECT_EQ(status("send_remove_bot.php", game + cy.user_id() + tagged("bot_id", 1)), 1);
    EXPECT_EQ(status("start_game.php", game + bob.user_id()), 1);
    EXPECT_EQ(status("start_game.php", game + cy.user_id()), 1);
    EXPECT_EQ(status("send_remove_bot.php", game + bob.user_id() + tagged("bot_id", 1)), 0);
    // Seats the robot again after Bob has sent it away, since the start at the end needs the table
    // as it was. Ann then checks in once more before she starts.
    EXPECT_EQ(status("send_add_bot.php", game + ann.user_id() + tagged("pos", 3)), 0);
    room_seats(game_id);
    EXPECT_EQ(status("start_game.php", game + ann.user_id()), 0);
}

TEST_F(SenderTest, WhatIsPublicNeedsNoKey) {
    EXPECT_EQ(figure(ann, "rating"), 1000);
    EXPECT_EQ(status("get_best_hand.php", tagged("u", ann.id)), 0);
    // Fetched by its bare path, without any fields.
    EXPECT_EQ(loopback.connection.get("/apps/get_leaders.php").status, 200);
}

}  // namespace
}  // namespace tresk::service
