/*
 * Brings the three players of a game together and passes them on to the online table. Start goes
 * through check_game_code, which picks by the stored preferences whether to open a game, join one
 * by code or take a seat already given out; unless an error is shown, each way ends in
 * start_check_in. From then on every handled check-in rebuilds game_.Players and the seats drawn
 * from it. Either the host's StartGame or a check-in that reports a started game leads to
 * game_started, which stores the result before it loads the table.
 */
#include "lobby/FriendsWaitingRoom.h"

#include <algorithm>

#include "core/Common.h"
#include "core/SceneNames.h"
#include "core/SeatedPlayers.h"
#include "core/TableState.h"
#include "lobby/Status.h"

namespace tresk {
namespace {

using Common::Get_Bool_Setting_XML;
using Common::tagged;

constexpr int kGameStarted = 1;
constexpr double kGiveUpSeconds = 25;
constexpr double kTimeoutShownSeconds = 3;
constexpr std::string_view kWaitingForPlayers = "Waiting for players...";

// Takes the place of HouseRules{} in stored_rules_text when double deck is on. Fields not named
// here keep the defaults of HouseRules.
constexpr HouseRules kAbsentDoubleDeckRules{.min_bid = 35,
                                            .bid_increment = 5,
                                            .points_to_win = 300,
                                            .min_trick_points = 2,
                                            .trump_marriage = true};

std::string stored_rules_text(const Preferences& prefs) {
    const bool double_deck = prefs.get_int(pref::kDoubleDeck) == 1;
    const HouseRules rules =
        stored_house_rules(prefs, double_deck ? kAbsentDoubleDeckRules : HouseRules{});
    return Get_Bool_Setting_XML("double_deck", double_deck) +
           Get_Bool_Setting_XML("trump_marriage", rules.trump_marriage) +
           Get_Bool_Setting_XML("bidtowin", rules.bidtowinOn) +
           tagged("min_trick_points", rules.min_trick_points) + tagged("min_bid", rules.min_bid) +
           tagged("bid_increment", rules.bid_increment) +
           tagged("points_to_win", rules.points_to_win) +
           tagged("which_winner", rules.which_winner) +
           tagged("must_throw_higher", rules.must_throw_higher);
}

// Each of these three gives the text to show, or none when all is well.

std::string_view new_game_failure(const Answer& answer) {
    // The views returned here point to literals or constants, so they stay valid when the answer
    // is gone.
    if (answer.failed) {
        return "Could not connect to server. Please check your connection or try again later...";
    }
    if (answer.status() == status::kMaintenance) {
        return "Sorry, we're down for maintenance. Please try again later...";
    }
    if (answer.status() == status::kAppTooOld) {
        return "Ooops, there's a new version. Please update and try again...";
    }
    // A status without failure is not enough: without an id there is nothing to check in with, and
    // without a code nothing to give to friends. Either gap ends as a server error.
    const bool opened = !status::is_failure(answer.status()) && answer.number("game_id") > 0 &&
                        !answer.field("game_code").empty();
    return opened ? "" : kServerErrorOccurred;
}

struct JoinFailure {
    std::string_view text;
    bool wrong_code = false;  // no game has it, so trying it again is no use
};

// The order matters, as the last line takes whatever is left: no listed refusal, yet a player
// count other than kSeatCount. That case alone sets wrong_code, which makes join_game offer
// "Change Code" in place of "Try Again".
JoinFailure join_failure(const Answer& answer) {
    if (answer.failed) return {kCouldNotConnect};
    if (answer.status() == status::kRefused) return {kSomethingWentWrong};
    if (answer.status() == status::kTableFull) {
        return {"Sorry this table is full, please try a different game code..."};
    }
    if (answer.status() == status::kAppTooOld) return {kPleaseUpdate};
    if (answer.number("players") == kSeatCount) return {};
    return {"Sorry, the code you entered is not for a Tresk table...", true};
}

std::string_view start_failure(const Answer& answer) {
    if (answer.failed) return kErrorOccurred;
    return status::is_failure(answer.status()) ? "Server error. \nPlease try again later..." : "";
}

}  // namespace

// The seats are built from the room's panel and from game_, so room_ and game_ must stay declared
// ahead of seats_. build_scene comes last because it adds its nodes to that panel.
FriendsWaitingRoom::FriendsWaitingRoom(Scene& scene)
    : scene_(scene),
      room_(scene, "Game Room",
            {.try_again = [this] { scene_.load(scenes::kPregameWaitingRoom); },
             .leave_caption = "Main Menu",
             .leave = [this] { room_.leave_for(scenes::kMenu); }},
            {.period = 1, .polling_interval = 0.45f, .slow_polling_interval = 0.8f},
            {.closes_itself = true}),
      seats_(scene, *room_.panel.MainPanel, room_.sounds, room_.player_panel, game_) {
    build_scene();
}

void FriendsWaitingRoom::Start() {
    scene_.device().shell.keep_awake();
    seats_.display_user(room_.account.player_name(), room_.account.avatar_id());
    size_objects();
    // Without an id and a session key no request is sent, and the line below may dereference the
    // id only after this check.
    if (!room_.account.user_id() || !room_.account.session_key()) return scene_.load(scenes::kMenu);
    room_.user_id = *room_.account.user_id();
    check_game_code();
    room_.player_panel.load(Relation::Friend);
    room_.player_panel.load(Relation::Blocked);
}

void FriendsWaitingRoom::Update() {
    room_.update([this] { size_objects(); }, [this] { scene_.load(scenes::kMenu); });
}

// A stored game id stands for a public table whose seat is already known, so id and position come
// from the preferences. With no id, a stored code means joining that game, and no code means
// opening a new one, which is the state CustomTable::Continue_Click leaves behind.
void FriendsWaitingRoom::check_game_code() {
    const Preferences& prefs = scene_.prefs();
    game_.friends_match = !prefs.has(pref::kGameId);
    game_code = prefs.get_string(pref::kGameCode);
    if (game_.friends_match) {
        return scene_.start(prefs.has(pref::kGameCode) ? join_game() : new_game_code());
    }
    game_.game_id = prefs.get_int(pref::kGameId);
    game_.my_position = prefs.get_int(pref::kMyPosition);
    welcome();
    start_check_in();
    scene_.start(Count_Down_Giveup());
}

Routine FriendsWaitingRoom::new_game_code() {
    scene_.log("Getting new game code");
    // Whoever opens the game has the host's seat from the start; a player who joins learns theirs
    // from the answer. Later check-ins overwrite both.
    game_.my_position = kHostSeat;
    const std::string text = tagged("version", Common::Get_Version()) +
                             room_.account.sender_fields("user_id") +
                             stored_rules_text(scene_.prefs()) + "<player_count>3</player_count>";
    scene_.log(without_key(text));
    scene_.log(address_for_log(scene_.device().settings, "new_game.php", text));
    auto request = send_request(scene_, "new_game.php", text);
    const Answer answer = co_await request;
    if (const auto error = new_game_failure(answer); !error.empty()) {
        co_return room_.panel.show_error(error);
    }
    game_code = answer.field("game_code");
    game_.game_id = answer.number("game_id");
    set_text(*room_.HeaderText, "Give this code to your friends to join:");
    set_text(*FooterText, kWaitingForPlayers);
    show_code();
    // Once the code is stored, loading this room again, as "Try Again" does, joins the same game
    // instead of opening a second one.
    scene_.prefs().set_string(pref::kGameCode, game_code);
    start_check_in();
}

Routine FriendsWaitingRoom::join_game() {
    auto request =
        send_request(scene_, "join_game.php",
                     tagged("version", Common::Get_Version()) + tagged("game_code", game_code) +
                         room_.account.sender_fields("user_id"));
    const Answer answer = co_await request;
    const auto [error, wrong_code] = join_failure(answer);
    if (wrong_code)
        co_return room_.panel.show_error(error, {"Change Code", [this] { correct_code(); }});
    if (!error.empty()) co_return room_.panel.show_error(error);
    game_.my_position = answer.number("position");
    game_.game_id = answer.number("game_id");
    welcome();
    show_code();
    start_check_in();
}

// Back to where the code was typed.
void FriendsWaitingRoom::correct_code() {
    scene_.prefs().set_string(pref::kRefusedCode, game_code);
    scene_.load(scenes::kMenu);
}

void FriendsWaitingRoom::welcome() {
    set_text(*room_.HeaderText, "Welcome " + room_.account.player_name() + "!");
}

void FriendsWaitingRoom::show_code() {
    StartingText->active = false;
    GameCodeDisplay->active = true;
    set_text(GameCodeDisplay->child("GameCode"), game_code);
}

// The request text is built once and sent again on each round of the loop, so game_.game_id must
// be set before this is called.
void FriendsWaitingRoom::start_check_in() {
    scene_.start(room_.loop.Check_In("pregame_check_in.php",
                                     tagged("g", game_.game_id) + room_.account.sender_fields("u"),
                                     std::bind_front(&FriendsWaitingRoom::handle_check_in, this)));
}

void FriendsWaitingRoom::handle_check_in(const Answer& answer) {
    // Must come before update_players, which works out the local seats relative to this position.
    game_.my_position = answer.number("m");
    update_players(answer.field("ps"));
    // A started game with an incomplete player list waits for the next check-in, because
    // game_started stores that list for the table.
    if (answer.number("s") == kGameStarted && game_.is_full()) game_started();
}

// Replaces the whole list on each check-in, so nothing noted on a player here lasts until the next
// one.
void FriendsWaitingRoom::update_players(const std::string& records) {
    game_.Players.clear();
    for (const std::string& record : Common::split_records(records)) {
        PlayerClass& player = game_.Players.emplace_back(read_player(record));
        player.local_position = get_local_position(player.server_table_position, game_.my_position);
    }
    seats_.display_players();

    // Play button and footer take turns: the button shows to the host of a full game with friends,
    // the footer in every other case.
    PlayButton->active = game_.is_full() && game_.is_host() && game_.friends_match;
    FooterText->active = !PlayButton->active;
    RobotHint->active = game_.may_add_robots();
    const auto host =
        std::ranges::find(game_.Players, kHostSeat, &PlayerClass::server_table_position);
    if (!game_.is_full()) {
        set_text(*FooterText, kWaitingForPlayers);
    } else if (!game_.friends_match) {
        // A public table has no Play button, so the host's app starts the game itself as soon as
        // the seats are full.
        if (game_.is_host()) Click_Play();
    } else if (host != game_.Players.end()) {
        // The host's own footer gets this text too, but it is hidden behind the Play button's
        // turn. If no player has the host's seat, the footer keeps its former text.
        set_text(*FooterText, "Waiting for " + host->display_name + " to start...");
    }
}

// Started for a public table only. The timeout shows after 25 seconds, and 3 seconds later, 28 in
// all, the table waiting room is loaded.
Routine FriendsWaitingRoom::Count_Down_Giveup() {
    co_await wait(kGiveUpSeconds);
    set_text(*room_.HeaderText, "Timeout");
    set_text(*FooterText, "Player Disconnected...");
    co_await wait(kTimeoutShownSeconds);
    scene_.load(scenes::kTableWaitingRoom);
}

void FriendsWaitingRoom::Click_Play() {
    room_.sounds.button();
    // Ends the polling and lets through just the first call. A second press, or a full public
    // table reported again by a check-in that was still out, finds the flag cleared and sends no
    // second start request.
    if (std::exchange(room_.loop.waiting_for_players, false)) scene_.start(StartGame());
}

Routine FriendsWaitingRoom::StartGame() {
    auto request =
        send_request(scene_, "start_game.php",
                     tagged("game_id", game_.game_id) + room_.account.sender_fields("user_id"));
    const Answer answer = co_await request;
    if (const auto error = start_failure(answer); !error.empty())
        co_return room_.panel.show_error(error);
    game_started();
}

// "game_code" stays stored: by it the table tells a public game from one with friends.
void FriendsWaitingRoom::game_started() {
    // Needed when a check-in leads here, since the loop is then still running; after Click_Play it
    // is already cleared.
    room_.loop.waiting_for_players = false;
    // The marks are set at this point because each check-in builds the players anew and would drop
    // earlier ones.
    for (PlayerClass& player : game_.Players) {
        player.is_friend = room_.player_panel.is(Relation::Friend, player.user_id);
        player.is_blocked = room_.player_panel.is(Relation::Blocked, player.user_id);
    }
    Preferences& prefs = scene_.prefs();
    prefs.set_int(pref::kGameId, game_.game_id);
    prefs.set_int(pref::kMyPosition, game_.my_position);
    prefs.set_string(pref::kPlayers, write_seated_players(game_.Players));
    // This is 0.45, or 0.8 once a check-in has taken six ticks of 0.1 seconds or more.
    prefs.set_float(pref::kPollingInterval, room_.loop.polling_interval);
    scene_.load(scenes::kOnlineGame);
}

void FriendsWaitingRoom::share() {
    scene_.device().shell.share("Tresk Game Code", game_code);
}

void FriendsWaitingRoom::Profile_Click() {
    room_.account.set_last_scene(std::string(scenes::kPregameWaitingRoom));
    room_.leave_for(scenes::kProfile);
}

}  // namespace tresk
