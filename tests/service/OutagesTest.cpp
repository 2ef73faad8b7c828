#include <map>

#include "service/ServiceTest.h"
#include "service/Subjects.h"
#include "service/game/Game.h"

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
    EXPECT_EQ(http("send_i_quit.php", fay.user_id()), 503) << "nor is the repeat told it counts";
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
    EXPECT_EQ(http("send_i_quit.php", fay.user_id()), 503);

    database.run("DROP TRIGGER full");
    pass(1s);
    EXPECT_EQ(stat(fay, "abandoned"), 1);
    EXPECT_EQ(stat(fay, "rating"), 980);
    EXPECT_EQ(http("send_i_quit.php", fay.user_id()), 200);
}

// The service stops with all its threads while the apps go on sending their heartbeats, every
// 6 s, which wait in the sockets until it goes on.
class FreezeTest : public OutagesTest, public testing::WithParamInterface<Time> {
  protected:
    void play(Time span) {
        for (const Time end = elapsed + span; elapsed < end;) {
            pass(1s);
            for (auto& [user, due] : beats_due) {
                if (elapsed >= due) beat(*user);
            }
        }
    }
    void beat(const TestUser& user) {
        beats(user);
        beats_due[&user] = elapsed + 6s;
    }
    // Without hearing the user.
    bool seated(const TestUser& user) {
        return rig.service.subjects().games->find(game_id)->seating().seat_of(user.id) != 0;
    }

    std::map<const TestUser*, Time> beats_due{{&ann, 6s}, {&bob, 2s}, {&cy, 4s}};
};

TEST_P(FreezeTest, NobodyIsChargedForTheServicesOwnSilence) {
    start(ann, bob, cy);
    play(9s);  // Ann beat 3 s before the stop, Bob 1 s and Cy 5 s
    elapsed += GetParam();
    rig.service.tick();  // before the network thread has read anything
    beat(ann);
    beat(bob);
    beats_due.erase(&cy);  // Cy's app went quiet at the stop
    play(14s);
    for (const TestUser* user : {&ann, &bob, &cy}) EXPECT_TRUE(seated(*user)) << user->name;

    // The seconds before the stop count for Cy, the freeze does not.
    play(3s);
    EXPECT_FALSE(seated(cy));
    EXPECT_TRUE(seated(ann));
    EXPECT_TRUE(seated(bob));
    EXPECT_EQ(stat(cy, "abandoned"), 1);
    EXPECT_EQ(stat(ann, "abandoned") + stat(bob, "abandoned"), 0);
}

TEST_P(FreezeTest, TheBeatsThatWaitedAreHeardBeforeAnybodyIsJudged) {
    start(ann, bob, cy);
    play(5s);
    beats_due.erase(&cy);
    play(20s);  // the tick after next would find Cy silent for 21 s
    elapsed += GetParam();
    rig.service.tick();
    beat(cy);  // sent while the service stood still
    play(2s);
    EXPECT_TRUE(seated(cy));
    EXPECT_EQ(stat(cy, "abandoned"), 0);
}

// Cy was heard at the last tick before the stop, Bob only after it but before the next tick.
TEST_P(FreezeTest, WhoIsHeardAtTheEdgesOfTheFreezeWaitsOnlyForItsOwnSilence) {
    start(ann, bob, cy);
    play(4s);
    beats_due.erase(&bob);
    beats_due.erase(&cy);
    elapsed += GetParam();
    beats(bob);
    rig.service.tick();
    play(20s);
    EXPECT_TRUE(seated(cy));
    EXPECT_TRUE(seated(bob));
    play(2s);
    EXPECT_FALSE(seated(cy));
    EXPECT_FALSE(seated(bob)) << "the freeze was over when Bob was heard";
    EXPECT_TRUE(seated(ann));
}

// Nobody sends the end of the first deal: the game waits for all three, who are sent away after
// 110 s.
TEST_P(FreezeTest, AStandstillLeavesOutTheFreeze) {
    start(ann, bob, cy);
    play(100s);
    elapsed += GetParam();
    rig.service.tick();
    for (const TestUser* user : {&ann, &bob, &cy}) beat(*user);
    play(7s);
    EXPECT_TRUE(seated(ann));
    play(4s);
    EXPECT_FALSE(seated(ann));
}

INSTANTIATE_TEST_SUITE_P(Freezes, FreezeTest, testing::Values(2'500ms, 19'500ms, 25s));

}  // namespace
}  // namespace tresk::service
