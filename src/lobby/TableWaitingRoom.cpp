/*
 * Joins the public table that was chosen earlier and keeps the user in its queue until a game is
 * formed. Start checks the login and runs Enter_Table, which asks once and, if admitted, hands
 * over to the check-in loop. Each check-in answer then either refreshes the list of waiting
 * players or stores the new game in the preferences and loads the pre-game room.
 */
#include "lobby/TableWaitingRoom.h"

#include "core/Common.h"
#include "core/SceneNames.h"
#include "lobby/Status.h"

namespace tresk {
namespace {

using Common::tagged;

// Used when the preferences hold no table id.
constexpr int kDefaultTable = 3;
constexpr int kStillWaiting = 1;
constexpr int kGameFormed = 2;
constexpr double kPauseBeforeStore = 0.75;

}  // namespace

TableWaitingRoom::TableWaitingRoom(Scene& scene)
    : scene_(scene),
      room_(scene, "Waiting Room",
            {.try_again = [this] { scene_.load(scenes::kTableWaitingRoom); },
             .leave_caption = "Tables",
             .leave = [this] { Select_Table(); }},
            {.period = 2, .polling_interval = 0.5f, .slow_polling_interval = 1},
            {.friend_button = true, .block_button = true, .closes_itself = true}) {
    build_scene();
}

void TableWaitingRoom::Update() {
    room_.update([this] { size_objects(); }, [this] { Select_Table(); });
}

void TableWaitingRoom::Start() {
    scene_.device().shell.keep_awake();
    size_objects();
    // Both optionals are tested before either is dereferenced; without a login no request is sent.
    const auto session_key = room_.account.session_key();
    if (!room_.account.user_id() || !session_key) return scene_.load(scenes::kLogin);
    room_.user_id = *room_.account.user_id();
    room_.player_panel.load(Relation::Friend);
    room_.player_panel.load(Relation::Blocked);
    scene_.start(Enter_Table(*session_key));
}

// The key is taken by value, since the routine goes on after Start has returned.
Routine TableWaitingRoom::Enter_Table(std::string session_key) {
    const int table_id = scene_.prefs().get_int(pref::kPublicTableId, kDefaultTable);
    auto request =
        send_request(scene_, "enter_table.php",
                     tagged("version", Common::Get_Version()) + tagged("tb_id", table_id) +
                         sender_fields("user_id", room_.user_id, session_key));
    const Answer answer = co_await request;
    if (answer.failed) {
        room_.panel.show_error(kCouldNotConnect);
    } else if (status::is_failure(answer.status())) {
        room_.panel.show_error(kSomethingWentWrong);
    } else if (answer.status() == status::kSessionEnded) {
        room_.account.log_out();
        scene_.load(scenes::kLogin);
    } else if (answer.status() == status::kAppTooOld) {
        room_.panel.show_error(kPleaseUpdate);
        // Leaves the message on the screen for a moment before the store covers it.
        co_await wait(kPauseBeforeStore);
        scene_.device().shell.open_url(scene_.device().settings.store_url);
    } else {
        // Polling runs as a routine of its own, so Enter_Table ends here. The callback is bound to
        // this, so the room must exist as long as the loop calls it.
        scene_.start(room_.loop.Check_In(
            "waiting_check_in.php", tagged("t", table_id) + room_.account.sender_fields("u"),
            std::bind_front(&TableWaitingRoom::handle_check_in, this)));
    }
}

void TableWaitingRoom::handle_check_in(const Answer& answer) {
    if (answer.number("s") == kStillWaiting) update_players(answer.field("ps"));
    // Any state other than a formed game ends here, with the preferences untouched.
    if (answer.number("s") != kGameFormed) return;
    Preferences& prefs = scene_.prefs();
    // All four values are written before the scene changes, because they are how the game is
    // passed on to the next room.
    prefs.set_int(pref::kGameId, answer.number("game_id"));
    prefs.set_string(pref::kGameCode, std::string(pref::kPublicGameCode));
    prefs.set_int(pref::kMyPosition, answer.number("pos"));
    prefs.set_float(pref::kPollingInterval, room_.loop.polling_interval);
    scene_.load(scenes::kPregameWaitingRoom);
}

// An unchanged list is left alone, or its pictures would be downloaded at every poll.
void TableWaitingRoom::update_players(const std::string& records) {
    // Taken over the raw records, so any difference rebuilds the whole list, even a new order or
    // one changed rating. Keeping the digest avoids storing the full text for the comparison.
    std::string parity = Common::keyed_digest(scene_.device().settings.salt, records);
    if (parity == list_parity) return;
    list_parity = std::move(parity);
    std::vector<PlayerClass> Players;
    for (const std::string& record : Common::split_records(records)) {
        Players.push_back(read_player(record));
    }
    set_text(*WaitingText, std::to_string(Players.size()) + " players waiting...");
    display_players(Players);
}

void TableWaitingRoom::Select_Table() {
    scene_.load(scenes::kSelectTable);
}

}  // namespace tresk
