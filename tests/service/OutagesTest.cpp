#include "service/ServiceTest.h"
#include "service/Subjects.h"

namespace tresk::service {
namespace {

// A game while the machine under the service fails.
class OutagesTest : public ServiceTest {
  protected:
    void start(const TestUser& host, const TestUser& second, const TestUser& third) {
        const std::string room = call("new_game.php", new_game_fields(host));
        game_id = get_xml_int(room, "game_id");
        for (const TestUser* user : {&host, &second, &third}) {
            call("join_game.php", join_game_fields(*user, get_xml_data(room, "game_code")));
        }
        call("start_game.php", game() + host.user_id());
    }

    std::string game() const { return tagged("game_id", game_id); }
    int http(std::string_view endpoint, const std::string& fields) {
        try {
            return rig.get(signed_target(rig.settings.salt, endpoint, fields)).status;
        } catch (const std::exception&) {
            return 500;  // as the network answers it
        }
    }
    // Whether the user still has the seat.
    bool beats(const TestUser& user) {
        const std::string pulse = call("second_pulse.php", tagged("g", game_id) + user.u());
        return get_xml_int(pulse, "e") == 0 && get_xml_int(pulse, "s") == 1;
    }
    int stat(const TestUser& user, std::string_view tag) {
        return get_xml_int(call("get_user_stats.php", user.u()), tag);
    }

    int game_id = 0;
};

TEST_F(OutagesTest, AWriteThatCannotBeStoredFailsOnlyItself) {
    elapsed += std::chrono::days(31);  // the keys of Ann, Bob and Cy expire at the housekeeping
    const TestUser dee = rig.sign_up("Dee");
    const TestUser eve = rig.sign_up("Eve");
    const TestUser fay = rig.sign_up("Fay");
    start(dee, eve, fay);
    Database& database = rig.service.subjects().database;
    database.run(
        "CREATE TRIGGER full BEFORE INSERT ON outcomes"
        " BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END");

    EXPECT_EQ(http("send_i_quit.php", fay.user_id()), 503) << "it happened, but is not stored";
    EXPECT_FALSE(beats(fay));
    const std::pair<std::string_view, std::string> others[]{
        {"get_user_info.php", "<v>11</v>" + dee.u()},
        {"get_user_stats.php", eve.u()},
        {"get_game.php", game() + dee.user_id()},
        {"send_chat.php", game() + eve.user_id() + "<chat>Hi</chat>"},
        {"update_avatar.php", kVersionField + dee.user_id() + "<avatar_id>4</avatar_id>"},
    };
    for (const auto& [endpoint, fields] : others) {
        EXPECT_EQ(http(endpoint, fields), 200) << endpoint;
    }

    EXPECT_ANY_THROW(rig.service.tick());
    EXPECT_EQ(database.number("SELECT count(*) FROM sessions"), 3) << "the old keys are gone";
    EXPECT_EQ(stat(fay, "abandoned"), 0);

    database.run("DROP TRIGGER full");
    pass(1s);
    EXPECT_EQ(stat(fay, "abandoned"), 1);
    EXPECT_EQ(stat(fay, "rating"), 980);
    EXPECT_EQ(http("send_i_quit.php", fay.user_id()), 200);
}

}  // namespace
}  // namespace tresk::service
