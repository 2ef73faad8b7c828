/*
 * Plays users who queue at the public tables, from the list of tables and its entry rules to the
 * game that forms. A user enters a table, polls with waiting_check_in.php until a game id comes
 * back, then checks in to that game with pregame_check_in.php. Both check-ins act on the service
 * as well as read from it, so the order of the calls and the seconds between them are part of each
 * scenario.
 */
#include "service/ServiceTest.h"
#include "service/Subjects.h"

namespace tresk::service {
namespace {

class PublicTablesTest : public ServiceTest {
  protected:
    int enter(const TestUser& user, int table = 3) {
        return status("enter_table.php", kVersionField + tagged("tb_id", table) + user.user_id());
    }
    // Asks about table 3 whatever table the user entered, so somebody waiting at table 4 gets
    // `<e>1</e>`.
    std::string poll(const TestUser& user) {
        return call("waiting_check_in.php", "<t>3</t>" + user.u() + tagged("sk", user.key));
    }
    std::vector<int> room_of(const TestUser& user) {
        return column(get_xml_data(poll(user), "ps"), "u");
    }
    int game_of(const TestUser& user) { return get_xml_int(poll(user), "game_id"); }
    // The user's own check-in is also the arrival at the game: somebody who has not called this
    // yet is missing from the others' lists.
    std::vector<int> seated(const TestUser& user, int game_id) {
        const auto answer = call("pregame_check_in.php", tagged("g", game_id) + user.u());
        return column(get_xml_data(answer, "ps"), "u");
    }
    // Polls first and then lets 2 s pass, so 30 s means polls at 0, 2 and so on up to 28 s. The
    // caller's next poll comes at exactly 30 s and is the first that may find a game.
    void keep_polling(const std::vector<TestUser>& users, Time span) {
        for (; span > 0s; span -= 2s) {
            for (const TestUser& user : users) ASSERT_EQ(get_xml_int(poll(user), "s"), 1);
            pass(2s);
        }
    }
};

TEST_F(PublicTablesTest, ListsTheTablesWithTheUsersOwnFigures) {
    enter(bob, 4);
    rig.record_abandonment(ann.id);
    const std::string list = call("get_select_table.php", ann.u() + "<m>2</m>");
    EXPECT_THAT(list, HasSubstr("<error>0</error><rating>980</rating><ra>1</ra><trend>-1</trend>"));
    // The columns below follow this order: the 1 in `waiting` is Bob at table 4, and the trend of
    // 15 is asked at tables 1 and 2.
    EXPECT_THAT(column(list, "tid"), ElementsAre(3, 4, 1, 2));
    EXPECT_THAT(column(list, "waiting"), ElementsAre(0, 1, 0, 0));
    EXPECT_THAT(column(list, "min_bid"), ElementsAre(20, 35, 20, 35));
    EXPECT_THAT(column(list, "min_trend"), ElementsAre(0, 0, 15, 15));
}

TEST_F(PublicTablesTest, EntryRulesHoldAtTheServiceToo) {
    // Table 5 is not in the list.
    EXPECT_EQ(enter(ann, 5), 1);
    for (int game = 0; game < 49; ++game) rig.record_win(ann.id, bob.id);
    EXPECT_EQ(enter(ann, 1), 1) << "no trend yet";
    rig.record_win(ann.id, bob.id);
    // With 50 wins, two abandonments still leave the trend of 15 that table 1 asks for, and the
    // third does not. Table 4 asks for 0 and stays open to her.
    for (int game = 0; game < 2; ++game) rig.record_abandonment(ann.id);
    EXPECT_EQ(enter(ann, 1), 0);
    rig.record_abandonment(ann.id);
    EXPECT_EQ(enter(ann, 2), 1);
    EXPECT_EQ(enter(ann, 4), 0);
}

TEST_F(PublicTablesTest, ThreeWaitingUsersFormAGame) {
    enter(ann);
    enter(bob);
    // Entering twice must not fill two seats.
    enter(bob);
    enter(cy, 4);
    EXPECT_THAT(column(get_xml_data(poll(ann), "ps"), "u"), ElementsAre(ann.id, bob.id));
    EXPECT_EQ(poll(cy), "<e>1</e>");

    enter(cy);
    // Bob's poll is the first after the third user came, and he gets position 1 although Ann
    // entered before him. Polling in another order could change the positions expected below.
    const int game_id = game_of(bob);
    const std::string formed = "<e>0</e><s>2</s>" + tagged("game_id", game_id);
    EXPECT_EQ(poll(bob), formed + "<pos>1</pos>");
    EXPECT_EQ(poll(ann), formed + "<pos>2</pos>");
    EXPECT_EQ(poll(cy), formed + "<pos>3</pos>");
    seated(ann, game_id);
    seated(cy, game_id);
    EXPECT_THAT(seated(bob, game_id), ElementsAre(bob.id, ann.id, cy.id));
    EXPECT_EQ(status("start_game.php", tagged("game_id", game_id) + bob.user_id()), 0);
}

TEST_F(PublicTablesTest, BlockedUsersNeverShareARoomAndRobotsFillUpAfterThirtySeconds) {
    // A block in one direction is enough to keep the two apart.
    call("send_block_user.php", cy.user_id() + tagged("block_id", bob.id));
    for (const TestUser& user : {ann, bob, cy}) enter(user);
    EXPECT_THAT(room_of(bob), ElementsAre(ann.id, bob.id));
    EXPECT_THAT(room_of(cy), ElementsAre(cy.id));
    keep_polling({ann, bob, cy}, 30s);

    const int game_id = game_of(ann);
    seated(bob, game_id);
    EXPECT_THAT(seated(ann, game_id), ElementsAre(ann.id, bob.id, 1));
    EXPECT_EQ(status("send_remove_bot.php", tagged("game_id", game_id) + "<bot_id>1</bot_id>"), 1);
    // The inner poll by Cy runs first and yields the game; the check-in then finds both empty
    // seats filled by robots.
    EXPECT_THAT(seated(cy, game_of(cy)), ElementsAre(cy.id, 1, 2));
}

TEST_F(PublicTablesTest, ANewcomerJoinsTheFirstRoomWhereAllGetAlong) {
    const TestUser dee = rig.sign_up("Dee");
    const TestUser eve = rig.sign_up("Eve");
    call("send_block_user.php", bob.user_id() + tagged("block_id", ann.id));
    for (const TestUser& user : {ann, bob, cy}) enter(user);
    EXPECT_THAT(room_of(cy), ElementsAre(ann.id, cy.id));
    EXPECT_THAT(room_of(bob), ElementsAre(bob.id));
    keep_polling({ann, bob, cy}, 20s);

    // Dee is the third in the room of Ann and Cy, whose game forms at once, 10 s before robots
    // would come.
    enter(dee);
    const int game_id = game_of(dee);
    EXPECT_EQ(game_of(ann), game_id);
    EXPECT_EQ(game_of(cy), game_id);
    enter(eve);
    EXPECT_THAT(room_of(bob), ElementsAre(bob.id, eve.id));
    // Eve has waited for just 10 s when the robot comes: the 30 s run from the entry of whoever
    // has waited longest.
    keep_polling({bob, eve}, 10s);
    const int bobs_game = game_of(bob);
    seated(eve, bobs_game);
    EXPECT_THAT(seated(bob, bobs_game), ElementsAre(bob.id, eve.id, 1)) << "after Bob's 30 s";
}

TEST_F(PublicTablesTest, SilentAndDepartedUsersAreNotSeated) {
    const TestUser dee = rig.sign_up("Dee");
    for (const TestUser& user : {ann, bob, dee}) enter(user);
    // Dee leaves before anybody polls, so the three entries have not become a game.
    call("send_i_quit.php", dee.user_id());
    keep_polling({ann}, 6s);
    enter(cy);
    // Bob has been silent since he entered, so Ann and Cy go on waiting although three are in the
    // queue. His poll at 10 s completes the game, which shows that he kept his place.
    keep_polling({ann, cy}, 4s);
    EXPECT_GT(game_of(bob), 0) << "it was only the network";
}

TEST_F(PublicTablesTest, ARobotTakesTheSeatOfSomebodyWhoNeverArrives) {
    for (const TestUser& user : {ann, bob, cy}) enter(user);
    const int game_id = game_of(ann);
    const std::string game = tagged("game_id", game_id) + ann.user_id();
    // Eleven rounds, at 0 to 10 s, find Cy's seat empty and the start refused. The check-in after
    // the last pass() is at 11 s and finds the robot.
    for (int second = 0; second <= 10; ++second) {
        seated(bob, game_id);
        ASSERT_THAT(seated(ann, game_id), ElementsAre(ann.id, bob.id));
        ASSERT_EQ(status("start_game.php", game), 1);
        pass(1s);
    }
    EXPECT_THAT(seated(ann, game_id), ElementsAre(ann.id, bob.id, 1));
    EXPECT_EQ(status("start_game.php", game), 0);
    EXPECT_EQ(get_xml_int(poll(cy), "s"), 1) << "back in the queue";
}

TEST_F(PublicTablesTest, AGameFormedAtATableClosesTheRoomThatTheUserOpenedMeanwhile) {
    enter(ann);
    const std::string code = get_xml_data(call("new_game.php", new_game_fields(ann)), "game_code");
    enter(bob);
    enter(cy);
    ASSERT_GT(game_of(ann), 0);
    EXPECT_EQ(get_xml_int(call("join_game.php", join_game_fields(bob, code)), "players"), 0);
}

TEST_F(PublicTablesTest, ACheckInAmongSixtyWhoBlockEachOtherCostsWhatItDoesAmongThree) {
    Database& database = rig.service.subjects().database;
    const auto block_each_other = [&] {
        // Blocks every pair in both directions. The second call meets the pairs of the first,
        // hence OR IGNORE.
        database.run(
            "INSERT OR IGNORE INTO relations"
            " SELECT one.id, 'blocked', other.id FROM users one, users other WHERE one.id <> "
            "other.id");
    };
    const auto statements_of_a_check_in = [&] {
        const long before = database.statements();
        EXPECT_EQ(get_xml_int(poll(ann), "s"), 1);
        return database.statements() - before;
    };
    for (const TestUser& user : {ann, bob, cy}) enter(user);
    block_each_other();
    const long among_three = statements_of_a_check_in();
    for (int i = 3; i < 60; ++i) enter(rig.sign_up("P" + std::to_string(i)));
    block_each_other();
    // An equal count means that a check-in runs no statement per waiting user.
    EXPECT_EQ(statements_of_a_check_in(), among_three);
    EXPECT_THAT(room_of(ann), ElementsAre(ann.id));

    // Both directions have to go, as either one keeps them apart. Nobody enters again afterwards:
    // the room follows the blocks as they are at the poll.
    call("send_remove_block.php", ann.user_id() + tagged("block_id", bob.id));
    call("send_remove_block.php", bob.user_id() + tagged("block_id", ann.id));
    EXPECT_THAT(room_of(ann), ElementsAre(ann.id, bob.id)) << "as soon as the blocks are lifted";
}

}  // namespace
}  // namespace tresk::service
