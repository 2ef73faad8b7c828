/*
 * Drives two simulated apps, Ann's as host and Bob's as guest, through the waiting room of a
 * friends' game on one shared service. The tests move time on with the world, and have to leave
 * enough of it for a change to reach the other app with its next check-in. An app's script
 * replaces the answer to a request by name, which is how failures are played, and sent lists what
 * the app asked for. The room hands its result to the online table through the preferences, so
 * many checks read those instead of the screen.
 */
#include "core/Pictures.h"
#include "core/SeatedPlayers.h"
#include "lobby/LobbyTest.h"
#include "service/Subjects.h"
#include "service/game/Game.h"

namespace tresk {
namespace {

using Common::tagged;
using testing::ElementsAre;
using testing::HasSubstr;

class FriendsGameTest : public LobbyTest {
  protected:
    // The names at local seats 1 to 3, as the online table will read them.
    static std::vector<std::string> handed_over(LobbyApp& app) {
        // Has one place for each seat, filled by position and not by the order of the list. A
        // position outside 1 to 3 makes at throw, and a seat that nobody holds stays an empty
        // string.
        std::vector<std::string> names(3);
        const auto players = read_seated_players(app.prefs.get_string(pref::kPlayers));
        for (const PlayerClass& player : players.value()) {
            names.at(player.local_position - 1) = player.display_name +
                                                  (player.is_friend ? " (friend)" : "") +
                                                  (player.is_blocked ? " (blocked)" : "");
        }
        return names;
    }

    LobbyApp ann{world, service, "Ann"};
    LobbyApp bob{world, service, "Bob"};
};

TEST_F(FriendsGameTest, AHostAFriendAndARobotAreHandedToTheTable) {
    // Sent to the service directly, without either app. The two relations are one-sided: Ann has
    // Bob as a friend while Bob blocks Ann, so each table must show just its own player's view.
    service.call("send_add_friend.php", ann.user.user_id() + tagged("friend_id", bob.user.id));
    service.call("send_block_user.php", bob.user.user_id() + tagged("block_id", ann.user.id));
    // The extra step changes the deck before the game is opened; the check of double_deck at the
    // end depends on it.
    const std::string code = open_game(world, ann, [&] { ann.tap("Decks/Selection"); });
    ann.tap("ShareButton");
    EXPECT_THAT(ann.device.shell.shared, ElementsAre(testing::Pair("Tresk Game Code", code)));

    std::string typed = code;  // as a friend may type or paste it
    for (char& letter : typed) letter = static_cast<char>(std::tolower(letter));
    // A code without letters would be the same in lower case, and the test would then show
    // nothing.
    ASSERT_NE(typed, code);
    join_game(world, bob, " " + typed + " ");
    EXPECT_EQ(bob.text_of("GameCode"), code);
    world.run_for(2);
    bob.tap("Opponent1");
    EXPECT_FALSE(bob.find("AddBotPanel")) << "only the host seats robots";
    // One seat is still empty, so even the host cannot start yet.
    EXPECT_FALSE(ann.find("PlayButton"));
    add_robot(world, ann, "Opponent2");
    world.run_for(2);
    EXPECT_EQ(bob.text_of("FooterText"), "Waiting for Ann to start...");
    EXPECT_FALSE(bob.find("PlayButton"));

    // Two quick taps must lead to a single start request, which is counted below.
    ann.tap("PlayButton");
    ann.tap("PlayButton");
    await_scene(world, bob, scenes::kOnlineGame);
    await_scene(world, ann, scenes::kOnlineGame);
    EXPECT_EQ(ann.sent("start_game.php").size(), 1);
    // Each player sees themselves at seat 1 and the others in turn. Bob holds position 2, so for
    // him the robot comes next and Ann, at position 1, ends up at seat 3.
    EXPECT_THAT(handed_over(ann), ElementsAre("Ann", "Bob (friend)", "Radoza"));
    EXPECT_THAT(handed_over(bob), ElementsAre("Bob", "Radoza", "Ann (blocked)"));
    EXPECT_EQ(bob.prefs.get_int(pref::kGameId), ann.prefs.get_int(pref::kGameId, -1));
    EXPECT_EQ(bob.prefs.get_int(pref::kMyPosition), 2);
    EXPECT_EQ(bob.prefs.get_string(pref::kGameCode), code);
    EXPECT_EQ(bob.prefs.get_float(pref::kPollingInterval), 0.45f);
    // Looks the game up in the service itself, to see that the rules chosen on Ann's screen are
    // those the game is really played by.
    const auto* game = service.service.subjects().games->find(bob.prefs.get_int(pref::kGameId));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->setup().rules.double_deck);
    EXPECT_EQ(game->setup().rules, stored_house_rules(ann.prefs));
}

TEST_F(FriendsGameTest, RulesThatAreNotStoredFollowTheDeck) {
    // Takes away the stored values, so that the request has to fill them in by itself for a double
    // deck.
    for (const auto key : {pref::kPointsToWin, pref::kMinBid, pref::kBidIncrement,
                           pref::kMinTrickPoints, pref::kTrumpMarriage}) {
        ann.prefs.remove(key);
    }
    ann.prefs.set_int(pref::kDoubleDeck, 1);
    ann.launch(scenes::kPregameWaitingRoom);
    // Compares the whole request, so a missing, additional or moved field fails as well as a wrong
    // value.
    EXPECT_THAT(ann.sent("new_game.php"),
                ElementsAre("<version>11</version>" + ann.user.user_id() +
                            "<double_deck>1</double_deck><trump_marriage>1</trump_marriage>"
                            "<bidtowin>0</bidtowin><min_trick_points>2</min_trick_points>"
                            "<min_bid>35</min_bid><bid_increment>5</bid_increment>"
                            "<points_to_win>300</points_to_win><which_winner>0</which_winner>"
                            "<must_throw_higher>0</must_throw_higher>"
                            "<player_count>3</player_count>"));
}

TEST_F(FriendsGameTest, ARobotMakesRoomForAFriendWhoHasTheSameAvatarId) {
    const std::string code = open_game(world, ann);
    add_robot(world, ann, "Opponent1");
    ann.tap("Opponent2");
    // The first robot has been seated, so the panel offers the next one.
    EXPECT_EQ(ann.text_of("AddBotPanel/Name"), "Vizu");
    ann.tap("AddBotPanel/ConfirmButton");
    world.run_for(2);
    EXPECT_EQ(ann.find("Opponent2/Avatar")->image->picture, robot_picture(2));

    // Storing the code and launching the room joins the game without the way through the menu.
    bob.prefs.set_string(pref::kGameCode, code);
    bob.launch(scenes::kPregameWaitingRoom);
    world.run_for(1);
    EXPECT_TRUE(bob.shows("Sorry this table is full"));

    // Both between two check-ins, so that the host never sees the seat empty.
    service.call("update_avatar.php", kVersionField + bob.user.user_id() + tagged("avatar_id", 2));
    // Waits until one more check-in has just gone out. The robot's removal and Bob's new attempt
    // then both fall into the gap before the next one.
    const std::size_t polls = ann.sent("pregame_check_in.php").size();
    world.run_until([&] { return ann.sent("pregame_check_in.php").size() > polls; });
    ann.tap("Opponent2");
    ann.tap("RemoveBotPanel/ConfirmButton");
    bob.tap("Try Again");
    world.run_for(2);
    EXPECT_EQ(ann.text_of("Opponent2/Text"), "Bob");
    // Robot and friend both have the id 2, so a room that compared only ids would keep showing the
    // robot's picture.
    EXPECT_EQ(ann.find("Opponent2/Avatar")->image->picture, avatar_picture(2));
}

TEST_F(FriendsGameTest, APlayersFiguresCloseByThemselvesOrByTheBackKey) {
    // Gives Bob the one win that his panel has to show.
    service.record_win(bob.user.id, ann.user.id);
    join_game(world, bob, open_game(world, ann));
    world.run_for(2);
    ann.tap("Opponent1");
    EXPECT_EQ(ann.text_of("PlayerInfoName"), "Bob");
    EXPECT_EQ(ann.text_of("PlayerInfoWins"), "1");
    // The panel stays for five seconds: it is still there after 4.9 and gone after 5.1.
    world.run_for(4.9);
    EXPECT_TRUE(ann.find("PlayerInfoPanel"));
    world.run_for(0.2);
    EXPECT_FALSE(ann.find("PlayerInfoPanel"));

    // With a panel or the menu open, the back key closes that and leaves the scene alone. With
    // nothing open, the back key after the loop leaves for the main menu.
    for (const auto opener : {"Opponent1", "MenuButton"}) {
        ann.tap(opener);
        ann.back();
        EXPECT_EQ(ann.scene_name(), scenes::kPregameWaitingRoom);
    }
    ann.back();
    EXPECT_EQ(ann.scene_name(), scenes::kMenu);
}

TEST_F(FriendsGameTest, AFriendWhoClosesTheAppSoonLosesTheSeat) {
    join_game(world, bob, open_game(world, ann));
    add_robot(world, ann, "Opponent2");
    world.run_for(2);
    ASSERT_TRUE(ann.find("PlayButton"));
    bob.kill();
    // The Play button shows that the seats are full. Bob's seat is still held 19 seconds after his
    // last sign of life and must be free by 22.
    world.run_for(19);
    EXPECT_TRUE(ann.find("PlayButton"));
    world.run_for(3);
    EXPECT_FALSE(ann.find("PlayButton"));
    EXPECT_EQ(ann.text_of("FooterText"), "Waiting for players...");
}

TEST_F(FriendsGameTest, TheHostReturnsFromTheProfileToTheSameGame) {
    const std::string code = open_game(world, ann);
    ann.tap("MenuButton");
    ann.tap("Profile");
    EXPECT_EQ(ann.scene_name(), scenes::kProfile);
    world.run_for(5);
    ann.tap("MenuButton");
    world.run_for(2);
    EXPECT_EQ(ann.text_of("GameCode"), code);
    // Coming back must take up the game that is open; a second request would have made another one
    // with a new code.
    EXPECT_EQ(ann.sent("new_game.php").size(), 1);
    // Seating a robot also shows that Ann is still treated as the host.
    add_robot(world, ann, "Opponent1");
}

TEST_F(FriendsGameTest, OnASlowLinkThePlayersStillMeetAndTheTablePollsLessOften) {
    // The two delays lie on either side of the point where the table polls more slowly: 0.55 still
    // gives an interval of 0.45, while 0.7 gives 0.8.
    ann.latency = 0.55;
    bob.latency = 0.7;
    join_game(world, bob, open_game(world, ann));
    add_robot(world, ann, "Opponent2");
    world.run_for(3);
    EXPECT_EQ(ann.text_of("Opponent1/Text"), "Bob");
    EXPECT_EQ(bob.text_of("Opponent2/Text"), "Ann");

    ann.tap("PlayButton");
    await_scene(world, ann, scenes::kOnlineGame);
    await_scene(world, bob, scenes::kOnlineGame);
    EXPECT_EQ(ann.prefs.get_float(pref::kPollingInterval), 0.45f);
    EXPECT_EQ(bob.prefs.get_float(pref::kPollingInterval), 0.8f);
}

TEST_F(FriendsGameTest, LostCheckInsAreSilentAndARefusedOneDoesNotStopTheGame) {
    join_game(world, bob, open_game(world, ann));
    add_robot(world, ann, "Opponent2");
    // A check-in that gets no answer is made up for by the next, so nothing is shown. An answer
    // that reports an error, as in the second script, is shown.
    bob.script["pregame_check_in.php"] = kNoConnection;
    world.run_for(3);
    EXPECT_FALSE(bob.find("ErrorPopup"));
    bob.script["pregame_check_in.php"] = {.body = "<e>1</e>"};
    world.run_for(3);
    EXPECT_TRUE(bob.shows("Server error occurred."));

    // From here Bob's requests reach the service again. He learns of the start through his
    // check-ins, so these must have gone on behind the error message.
    bob.script.clear();
    ann.tap("PlayButton");
    await_scene(world, bob, scenes::kOnlineGame);
}

// One case of a table of failures: the answer to put into an app's script and the text the player
// must then see.
struct Failure {
    HttpResponse answer;
    std::string message;
};

TEST_F(FriendsGameTest, AGameThatWasNotOpenedStoresNoCode) {
    // Complete data of a game. Together with an error status, or with no status at all, it must
    // still be ignored; with status 0, both the code and the id are required.
    const std::string game = "<game_code>ABCDE</game_code><game_id>5</game_id>";
    const std::string server_error = "Server error occurred. Please try again later...";
    for (const auto& [answer, message] : std::vector<Failure>{
             {kNoConnection, "Could not connect to server. Please check your connection"},
             {with_status(4), "Sorry, we're down for maintenance."},
             {with_status(3), "Ooops, there's a new version."},
             {with_status(1, game), server_error},
             {with_status(9, game), server_error},
             {{.body = game}, server_error},
             {with_status(0, "<game_id>5</game_id>"), server_error},
             {with_status(0, "<game_code>ABCDE</game_code>"), server_error},
         }) {
        ann.script["new_game.php"] = answer;
        ann.launch(scenes::kPregameWaitingRoom);
        world.run_for(3);
        EXPECT_TRUE(ann.shows(message)) << answer.body;
        // Checked after each case, since a stored code would stand for a game that was never
        // opened.
        EXPECT_FALSE(ann.prefs.has(pref::kGameCode));
    }
    // No failed case may have started the check-ins.
    EXPECT_TRUE(ann.sent("pregame_check_in.php").empty());
    ann.tap("Main Menu");
    EXPECT_EQ(ann.scene_name(), scenes::kMenu);
}

TEST_F(FriendsGameTest, AMistypedCodeGoesBackToTheMenuToBeCorrected) {
    const std::string code = open_game(world, ann);
    bob.tap("New Game");
    bob.type("EnterCode", "ZZZZZ");
    bob.tap("Join");
    world.run_for(1);
    EXPECT_TRUE(bob.shows("Sorry, the code you entered is not for a Tresk table..."));
    bob.tap("Change Code");
    EXPECT_EQ(bob.scene_name(), scenes::kMenu);
    // The refused code is back in the field to be corrected. The preference that carried it there
    // has to be gone by then.
    EXPECT_EQ(bob.text_of("PlayerMode/EnterCode"), "ZZZZZ");
    EXPECT_FALSE(bob.prefs.has(pref::kRefusedCode));

    bob.engine().edit_field(code);  // the field has the keyboard
    bob.enter();
    world.run_for(1);
    EXPECT_EQ(bob.text_of("GameCode"), code);
    // One request for each code typed: going back to the menu must not send the wrong one again.
    EXPECT_THAT(bob.sent("join_game.php"), ElementsAre(HasSubstr("ZZZZZ"), HasSubstr(code)));
}

TEST_F(FriendsGameTest, ARefusedJoinSaysWhy) {
    const std::string wrong_code = "Sorry, the code you entered is not for a Tresk table...";
    // Status 0 alone is not enough to join: with a player count of 4 the code counts as wrong, and
    // so does a page that is no answer of the service.
    for (const auto& [answer, message] : std::vector<Failure>{
             {kNoConnection, "Could not connect to server. \nPlease check your connection"},
             {with_status(1), "Something went wrong"},
             {with_status(2), "Sorry this table is full"},
             {with_status(3), "Please update this app"},
             {with_status(0, "<players>4</players>"), wrong_code},
             {kHotelPage, wrong_code},
         }) {
        bob.script["join_game.php"] = answer;
        // Stored anew for each case, so that no case depends on what the one before it left.
        bob.prefs.set_string(pref::kGameCode, "ABCDE");
        bob.launch(scenes::kPregameWaitingRoom);
        world.run_for(3);
        EXPECT_TRUE(bob.shows(message)) << answer.body;
        // Only a code that is wrong is better typed again than tried again.
        EXPECT_EQ(bob.text_of("ErrorPopup/ConfirmButton"),
                  message == wrong_code ? "Change Code" : "Try Again");
    }
    EXPECT_TRUE(bob.sent("pregame_check_in.php").empty());
}

TEST_F(FriendsGameTest, AFailedStartCanBeTriedAgain) {
    open_game(world, ann);
    add_robot(world, ann, "Opponent1");
    add_robot(world, ann, "Opponent2");
    for (const auto& [answer, message] : std::vector<Failure>{
             {kNoConnection, "Error occurred, please try again..."},
             {with_status(1), "Server error. \nPlease try again later..."},
             {with_status(9), "Server error. \n"},
             {kHotelPage, "Server error. \n"},
         }) {
        ann.script["start_game.php"] = answer;
        ann.tap("PlayButton");
        world.run_for(3);
        EXPECT_TRUE(ann.shows(message)) << answer.body;
        // A start that failed must leave no game id behind.
        EXPECT_FALSE(ann.prefs.has(pref::kGameId));
        // Has to close the message and leave the Play button usable, because the next round taps
        // it again.
        ann.tap("Try Again");
        world.run_for(1);
    }
    ann.script.clear();
    ann.tap("PlayButton");
    await_scene(world, ann, scenes::kOnlineGame);
    // After four failed starts the seats are as they were, with the robots in the order in which
    // they were added.
    EXPECT_THAT(handed_over(ann), ElementsAre("Ann", "Radoza", "Vizu"));
}

}  // namespace
}  // namespace tresk
