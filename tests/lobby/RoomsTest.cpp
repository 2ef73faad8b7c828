/*
 * Plays the waiting rooms with three complete apps against one service, from opening a private
 * game or joining a public table to the data handed to the online table. Helpers tap through the
 * scenes, the shared world supplies the time for polling, and seated() reads the result in each
 * player's own order. For failures, answer_with() lays a canned answer over one endpoint of one
 * app, while net.latency slows the link for everyone. One test also looks at the game inside the
 * service, to see that the host's rules arrived.
 */
#include <gmock/gmock.h>

#include "core/PrefKeys.h"
#include "core/SeatedPlayers.h"
#include "harness/LobbyWalk.h"
#include "harness/LocalService.h"
#include "service/Subjects.h"
#include "service/game/Game.h"

namespace tresk {
namespace {

using ::testing::ElementsAre;

// The lobby alone: what it hands to the table stays in the preferences to be looked at.
SceneCatalog without_the_table() {
    SceneCatalog catalog = all_scenes();
    catalog[std::string(scenes::kOnlineGame)] = [](Scene&) {
        return std::make_unique<Behaviour>();
    };
    return catalog;
}

class Rooms : public ::testing::Test {
  protected:
    // The launch waits for the constructor's body, when the log-ins of users have already been
    // done.
    Rooms() {
        for (HeadlessApp* app : all) app->launch();
    }

    // The names by local seat.
    std::vector<std::string> seated(HeadlessApp& app) {
        await_scene(world, app, scenes::kOnlineGame);
        // Local positions run from 1 to 3 and become the indices 0 to 2. A missing seat would
        // leave an empty name, and a position past the end makes at() throw.
        std::vector<std::string> names(3);
        for (const PlayerClass& player : handed_over(app)) {
            names.at(player.local_position - 1) = player.display_name;
        }
        return names;
    }
    static std::vector<PlayerClass> handed_over(HeadlessApp& app) {
        return read_seated_players(app.device.prefs.get_string(pref::kPlayers)).value();
    }
    // From now on this endpoint gets this answer, or with none a transport failure.
    void answer_with(HeadlessApp& app, std::string endpoint, const char* body) {
        // The old handler is copied into the new one before it is replaced, and other endpoints
        // still go to it. Calling this twice therefore stacks the answers. The body is kept as a
        // pointer, so it has to outlive the handler, as a literal does. The canned answer comes at
        // once, without any latency.
        app.device.http.handler = [=, usual = app.device.http.handler](const HttpRequest& request,
                                                                       Http::Done done) {
            if (request.url.find(endpoint) == std::string::npos) return usual(request, done);
            done(body ? HttpResponse{.body = body}
                      : HttpResponse{.result = HttpResponse::Result::ConnectionError});
        };
    }

    World world;
    LocalService net{world};
    HeadlessApp ann{world, 1, without_the_table()};
    HeadlessApp bob{world, 2, without_the_table()};
    HeadlessApp cy{world, 3, without_the_table()};
    // The order of these members matters: the list points to the apps above it, and the log-ins
    // below need both the apps and the service.
    Apps all{&ann, &bob, &cy};
    std::array<TestUser, 3> users{net.log_in(ann, "Ann"), net.log_in(bob, "Bob"),
                                  net.log_in(cy, "Cy")};
};

TEST_F(Rooms, AFriendAndARobotJoinAGameWithTheHostsRules) {
    // Only Ann adds Bob, so the friendship should be marked in her list and not in his.
    net.call("send_add_friend.php",
             users[0].credentials() + "<friend_id>" + std::to_string(users[1].id) + "</friend_id>");
    // The callback changes the number of decks, which is checked at the end in the service's own
    // game.
    const std::string code = open_game(world, ann, [&] { ann.tap("Decks/Selection"); });
    ann.tap("ShareButton");
    EXPECT_THAT(ann.device.shell.shared, ElementsAre(std::pair("Tresk Game Code", code)));

    // This robot is seated only to be removed again, which leaves the first seat free for Bob.
    add_robot(world, ann, "Opponent1");
    ann.tap("Opponent1");
    ann.tap("Remove");
    // Gives the removal time to take effect before Bob joins.
    world.run_for(2);
    join_game(world, bob, code);
    world.run_for(2);
    bob.tap("Opponent1");
    EXPECT_EQ(bob.find("AddBotPanel"), nullptr) << "only the host seats robots";
    add_robot(world, ann, "Opponent2");
    world.run_for(2);
    EXPECT_TRUE(bob.shows("Waiting for Ann to start..."));
    EXPECT_EQ(bob.find("PlayButton"), nullptr);

    ann.tap("PlayButton");
    // Both lists go round the table in the same direction, but each begins with its own player:
    // Ann, Bob, Radoza becomes Bob, Radoza, Ann.
    EXPECT_THAT(seated(ann), ElementsAre("Ann", "Bob", "Radoza"));
    EXPECT_THAT(seated(bob), ElementsAre("Bob", "Radoza", "Ann"));
    EXPECT_TRUE(handed_over(ann)[1].is_friend);
    EXPECT_FALSE(handed_over(bob)[0].is_friend);
    const auto* game = net.service.subjects().games->find(bob.device.prefs.get_int(pref::kGameId));
    // Stops the test if the id that Bob stored is unknown to the service, since the pointer is
    // used next.
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->setup().rules.double_deck);
    EXPECT_EQ(game->setup().rules.points_to_win, 300);
}

TEST_F(Rooms, ThreeStrangersMeetAtAPublicTable) {
    enter_public_table(world, {&ann, &bob});
    world.run_for(5);
    EXPECT_TRUE(ann.shows("2 players waiting..."));
    ann.tap("Bob");
    EXPECT_NE(ann.find("PlayerInfoPanel"), nullptr);
    // Closes only the player's panel; the app must stay in the waiting room.
    ann.back();
    EXPECT_EQ(ann.scene_name(), scenes::kTableWaitingRoom);

    enter_public_table(world, {&cy});
    EXPECT_THAT(seated(ann), ElementsAre("Ann", "Bob", "Cy"));
    // The same round as Ann's, turned so that Cy comes first.
    EXPECT_THAT(seated(cy), ElementsAre("Cy", "Ann", "Bob"));
    EXPECT_EQ(cy.device.prefs.get_string(pref::kGameCode), "00000");
    // The interval on a quick link, against 0.8 after slow answers.
    EXPECT_FLOAT_EQ(cy.device.prefs.get_float(pref::kPollingInterval), 0.45f);
}

TEST_F(Rooms, ANewcomerIsKeptFromTheExpertsTable) {
    enter_public_table(world, {&ann}, "Single Deck Experts");
    EXPECT_TRUE(ann.shows("is not high enough to join this table..."));
    EXPECT_EQ(ann.scene_name(), scenes::kSelectTable);
}

TEST_F(Rooms, ASlowAnswerIsDroppedAndSlowsTheTablesPolling) {
    const std::string code = open_game(world, ann);
    add_robot(world, ann, "Opponent2");
    join_game(world, bob, code);
    // Slowed only after Bob has joined, so his entry is good and it is Ann's view that lags: five
    // seconds of late answers do not show him.
    net.latency = 0.4;
    world.run_for(5);
    EXPECT_FALSE(ann.shows("Bob"));
    net.latency = 0.02;
    // Three seconds on a quick link let Ann's room catch up before she starts the game.
    world.run_for(3);
    ann.tap("PlayButton");
    // Called only for its wait: the interval is read once Ann has reached the table.
    seated(ann);
    EXPECT_FLOAT_EQ(ann.device.prefs.get_float(pref::kPollingInterval), 0.8f);
}

TEST_F(Rooms, APublicGameThatDoesNotStartIsGivenUp) {
    // Bob alone loses his check-ins, while Ann and Cy still reach the service.
    answer_with(bob, "pregame_check_in.php", nullptr);
    enter_public_table(world, all);
    await_scene(world, bob, scenes::kPregameWaitingRoom);
    // Long enough to pass the room's limit but not the short time for which the message stays up
    // before the app moves back.
    world.run_for(26);
    EXPECT_TRUE(bob.shows("Player Disconnected..."));
    await_scene(world, bob, scenes::kTableWaitingRoom, 3);
}

TEST_F(Rooms, EveryRefusalHasItsMessageAndAWayOut) {
    constexpr auto kHotelPage = "<html>Welcome to our Wi-Fi</html>";
    const struct {
        const char* endpoint;
        const char* answer;
        const char* message;
    } cases[] = {
        {"get_select_table.php", nullptr, "Could not connect to server."},
        {"get_select_table.php", "<error>9</error>", "Something went wrong"},
        {"enter_table.php", kHotelPage, "Something went wrong"},
        {"enter_table.php", "<error>3</error>", "Please update this app"},
        {"waiting_check_in.php", "<e>1</e>", "Server error occurred."},
        {"new_game.php", nullptr, "Could not connect to server."},
        {"new_game.php", "<error>4</error>", "down for maintenance"},
        {"new_game.php", "<error>0</error>", "Server error occurred."},
        {"join_game.php", "<error>2</error>", "this table is full"},
        {"join_game.php", kHotelPage, "not for a Tresk table"},
        {"start_game.php", kHotelPage, "Server error. \nPlease try again later..."},
    };
    for (const auto& [name, answer, message] : cases) {
        const std::string endpoint = name;
        SCOPED_TRACE(endpoint + " " + message);
        // The connection is renewed before the canned answer is laid over it, so the failure of
        // one case does not carry over to the next.
        net.connect(ann);
        answer_with(ann, endpoint, answer);
        // The code decides what the pregame room asks for: without one it opens a new game, with
        // one it joins. A code left by an earlier case would lead to the wrong endpoint.
        ann.device.prefs.remove(pref::kGameCode);
        if (endpoint == "join_game.php") ann.device.prefs.set_string(pref::kGameCode, "ABCDE");
        // A start needs a game that is already open, so this case walks in from the menu. The
        // others launch the scene that makes the request: new_game.php and join_game.php end in
        // "_game.php" and belong to the pregame room, while enter_table.php and
        // waiting_check_in.php belong to the waiting room.
        if (endpoint == "start_game.php") {
            ann.launch();
            start_game_with_friends(world, {&ann});
        } else {
            ann.launch(endpoint == "get_select_table.php" ? scenes::kSelectTable
                       : endpoint.ends_with("_game.php")  ? scenes::kPregameWaitingRoom
                                                          : scenes::kTableWaitingRoom);
        }
        world.run_for(2);
        EXPECT_TRUE(ann.shows(message));
        // Where cancelling leads differs by case, so the test asks only that it leaves the scene
        // that failed.
        const std::string stuck_in = ann.scene_name();
        ann.tap("ErrorPopup/CancelButton");
        EXPECT_NE(ann.scene_name(), stuck_in);
    }
}

TEST_F(Rooms, AnEndedSessionLeadsToTheLogIn) {
    ann.device.secrets.key = "stale";
    // Launched straight into the waiting room, so the refusal meets a request made there and not
    // an earlier one on the way.
    ann.launch(scenes::kTableWaitingRoom);
    await_scene(world, ann, scenes::kLogin);
    EXPECT_FALSE(ann.device.prefs.has(pref::kUserId));
    EXPECT_FALSE(ann.device.secrets.key);
}

}  // namespace
}  // namespace tresk
