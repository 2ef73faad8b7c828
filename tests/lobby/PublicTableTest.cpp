/*
 * Takes signed-in apps through the public tables: waiting with strangers, being handed to a game,
 * and leaving when something fails. The apps poll one local service on a shared simulated clock,
 * so a test runs the world until a count or a scene appears. Failures are scripted for each app
 * and endpoint, which lets one player lose the connection while the others keep theirs. What the
 * lobby passes on is read from the preferences, since the online table itself is blank.
 */
#include "core/SeatedPlayers.h"
#include "lobby/LobbyTest.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PublicTableTest : public LobbyTest {
  protected:
    LobbyApp ann{world, service, "Ann"};
    LobbyApp bob{world, service, "Bob"};
};

TEST_F(PublicTableTest, ThreeStrangersAreHandedToOneTable) {
    LobbyApp cy(world, service, "Cy");
    enter_public_table(world, {&ann, &bob}, "Double Deck");
    world.run_for(3);
    EXPECT_EQ(ann.text_of("WaitingText"), "2 players waiting...");
    EXPECT_TRUE(ann.device.shell.kept_awake);
    enter_public_table(world, {&cy}, "Double Deck");

    std::set<int> seats;
    std::size_t starts = 0;
    // All three have to arrive before anything is compared, so the next loop reads finished
    // hand-overs.
    for (LobbyApp* app : {&ann, &bob, &cy}) await_scene(world, *app, scenes::kOnlineGame);
    for (LobbyApp* app : {&ann, &bob, &cy}) {
        const auto players = read_seated_players(app->prefs.get_string(pref::kPlayers)).value();
        // Each app sees itself at local position 1, whatever its seat at the table is.
        EXPECT_EQ(std::ranges::find(players, 1, &PlayerClass::local_position)->user_id,
                  app->user.id);
        EXPECT_EQ(app->prefs.get_int(pref::kGameId), ann.prefs.get_int(pref::kGameId, -1));
        EXPECT_EQ(app->prefs.get_string(pref::kGameCode), "00000");
        seats.insert(app->prefs.get_int(pref::kMyPosition));
        starts += app->sent("start_game.php").size();
    }
    EXPECT_THAT(seats, ElementsAre(1, 2, 3));
    // The three apps share one game, so just one of them may send the start.
    EXPECT_EQ(starts, 1);
}

TEST_F(PublicTableTest, OnASlowLinkAGameIsStillFormed) {
    // Only Ann's link is slow; Bob keeps the usual latency.
    ann.latency = 0.7;
    enter_public_table(world, {&ann, &bob});
    world.run_for(5);
    EXPECT_EQ(ann.text_of("WaitingText"), "2 players waiting...");
    // Nobody else joins, so a wait by two also ends in a game. The slow answers show in the
    // polling interval that is handed to the table.
    await_scene(world, ann, scenes::kOnlineGame);
    EXPECT_EQ(ann.prefs.get_float(pref::kPollingInterval), 0.8f);
}

TEST_F(PublicTableTest, AGameThatDoesNotStartIsGivenUpForAnother) {
    ann.script["pregame_check_in.php"] = kNoConnection;
    enter_public_table(world, {&ann});
    await_scene(world, ann, scenes::kPregameWaitingRoom);
    const int first_game = ann.prefs.get_int(pref::kGameId);
    // Just before the limit the room still looks normal. At 27.9 seconds after arrival the timeout
    // is shown, and at 28.1 the app is back among the waiting players.
    world.run_for(24.9);
    EXPECT_EQ(ann.text_of("HeaderText"), "Welcome Ann!");
    world.run_for(3);
    EXPECT_TRUE(ann.shows("Timeout") && ann.shows("Player Disconnected..."));
    world.run_for(0.2);
    EXPECT_EQ(ann.scene_name(), scenes::kTableWaitingRoom);

    // Lets the check-ins through again; without this the next game would time out as well.
    ann.script.clear();
    await_scene(world, ann, scenes::kOnlineGame);
    EXPECT_NE(ann.prefs.get_int(pref::kGameId), first_game);
}

TEST_F(PublicTableTest, AnotherWaitingPlayerCanBeBefriendedAndBlockedOnce) {
    enter_public_table(world, {&ann, &bob});
    world.run_for(3);
    ann.tap("Ann");
    EXPECT_FALSE(ann.find("FriendButton") || ann.find("BlockButton"));
    ann.back();

    ann.tap("Bob");
    ann.tap("FriendButton");
    // Cancelling must leave the button usable, as the loop begins by tapping it again.
    ann.tap("AddFriend/CancelButton");
    for (const auto& [button, list] :
         {std::pair{"FriendButton", "get_friends.php"}, {"BlockButton", "get_blocked.php"}}) {
        ann.tap(button);
        ann.tap("ConfirmButton");
        // No time needs to pass here: the service handles a request when it is sent, and only the
        // answer is delayed.
        EXPECT_THAT(service.call(list, ann.user.u()), HasSubstr(Common::tagged("u", bob.user.id)));
        ann.tap("Bob");
        EXPECT_FALSE(ann.find(button)->button->interactable);
    }

    ann.back();
    world.run_for(3);
    EXPECT_EQ(ann.text_of("WaitingText"), "1 players waiting...") << "not with Bob any more";
    // The block is lifted behind the app's back, so that Bob is listed again while the friendship
    // remains.
    service.call("send_remove_block.php",
                 ann.user.user_id() + Common::tagged("block_id", bob.user.id));
    // A fresh scene has to learn of the friendship from the service, not from the tap made
    // earlier.
    ann.launch(scenes::kTableWaitingRoom);
    world.run_for(3);
    ann.tap("Bob");
    EXPECT_FALSE(ann.find("FriendButton")->button->interactable) << "the service's list is read";
    ann.back();
    ann.back();
    EXPECT_EQ(ann.scene_name(), scenes::kSelectTable);
}

TEST_F(PublicTableTest, AnUnchangedListDownloadsNoPictureAgain) {
    const auto downloads = [&] {
        return std::ranges::count_if(ann.device.http.sent, [](const HttpRequest& request) {
            return request.url.ends_with("userpics/99.jpg");
        });
    };
    // Script is consulted at each request, so changing the body through this reference changes the
    // answer to the next poll.
    HttpResponse& answer = ann.script["waiting_check_in.php"];
    answer.body = "<e>0</e><s>1</s><ps></ps>";
    ann.launch(scenes::kTableWaitingRoom);
    world.run_for(1);
    EXPECT_EQ(ann.text_of("WaitingText"), "0 players waiting...");
    EXPECT_EQ(ann.sent("waiting_check_in.php").back(), "<t>3</t>" + ann.user.u());

    answer.body = "<e>0</e><s>1</s><ps><u>50</u><d>Dee</d><a>99</a><r>1234</r>|</ps>";
    world.run_for(10);
    EXPECT_TRUE(ann.shows("Dee") && ann.shows("1234"));
    // Ten seconds hold many polls with the same list, yet the picture 99 is fetched once.
    EXPECT_EQ(downloads(), 1);
}

TEST_F(PublicTableTest, ARefusedEntrySaysWhyAndDoesNotPoll) {
    for (const auto& [answer, message] :
         {std::pair{kNoConnection, "Could not connect to server. \nPlease check your connection"},
          {with_status(1), "Something went wrong"},
          {with_status(9), "Something went wrong"},
          {kHotelPage, "Something went wrong"},
          {with_status(3), "Please update this app"}}) {
        // Checked at the start of each pass, so it covers the passes before. The case of an update
        // has to stay last, because closing its message opens the store.
        EXPECT_TRUE(ann.device.shell.opened_urls.empty());
        ann.script["enter_table.php"] = answer;
        ann.launch(scenes::kTableWaitingRoom);
        world.run_for(3);
        EXPECT_TRUE(ann.shows(message)) << answer.body;
        ann.tap("ErrorPopup/CancelButton");
        EXPECT_EQ(ann.scene_name(), scenes::kSelectTable);
    }
    EXPECT_THAT(ann.device.shell.opened_urls, ElementsAre(ann.device.settings.store_url));
    // Covers all five launches: none of them went on to poll after being refused.
    EXPECT_TRUE(ann.sent("waiting_check_in.php").empty());
}

TEST_F(PublicTableTest, ASessionThatHasEndedLeadsToTheLogIn) {
    ann.device.secrets.key = "stale";
    // Goes the way a player would, from the menu, so the stale key is first noticed on the way to
    // the tables.
    ann.tap("newgame");
    ann.tap("OnlineButton");
    await_scene(world, ann, scenes::kLogin);
    EXPECT_FALSE(ann.prefs.has(pref::kUserId) || ann.device.secrets.key);
}

}  // namespace
}  // namespace tresk
