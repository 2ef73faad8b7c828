#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "table/TableView.h"

namespace tresk {

inline constexpr std::string_view kServerError =
    "Sorry, an error occurred connecting to the server. Please try again later.";

// What the pieces of the online table share: who plays which game, and the flags through which
// their routines take turns.
struct Session {
    // Reads what the pre-game room has handed over.
    Session(TableView& table_view, Node& error_popup);

    // Ends the game on this device. Routines that are running go on.
    void show_error(std::string_view message);
    void start(Routine routine) const { scene.start(std::move(routine)); }
    // Adds a line to `game_log`.
    void note(std::string_view line) { game_log.append(line).push_back('\n'); }

    // Fields of the service's texts. A bad one ends the game and reads as nothing.
    std::optional<int> read_seat(std::string_view text, std::string_view tag);  // a local seat
    std::optional<Suit> read_suit(std::string_view text, std::string_view tag);
    std::optional<CardList> read_cards(std::string_view text, std::string_view tag);
    // Gives the turn to the seat in this field; false when it names none.
    bool read_turn(std::string_view text, std::string_view tag);

    // The fields that requests begin with: <game_id> and <user_id>, or in polls <g> and <u>,
    // each time with <sk>. A robot's moves go with the key of the device that plays it.
    std::string sender() const { return sender(user_id); }
    std::string sender(int uid) const;
    std::string poller() const;
    // <team1_score> to <team3_score>.
    std::string score_fields() const;

    Seat& server_seat(int server_position) const;
    // A robot holds the seat, and this device plays for it.
    bool plays_robot(int seat) const;
    // Until the lead of the trick may go out.
    Routine wait_for_release() const;

    TableView& view;
    Scene& scene;
    TableState& table;
    Node& ErrorPopup;

    const int user_id;
    const std::string session_key;
    const int game_id;
    const int my_position;
    const double polling_interval;

    bool game_over = false;
    std::string game_log;  // of this hand; it leaves the device only in a game dump
    int error_count = 0;   // failures of all requests of this hand
    int last_mid = 0;      // the last message that was handled
    int turn_id = -1;
    bool im_bot_master = false;
    bool role_known = false;  // a heartbeat has told whether this device is the bot master

    bool syncing = false;              // the hand, or the service's copy of it, is being fetched
    bool check_ready_running = false;  // a readiness check is under way
    bool bidding_begun = false;        // a bid or pass of this hand has been handled
    bool calling = false;              // the user's bid or pass is not yet answered
    bool players_ready_trick = false;
    bool release_first_trick = true;
    bool turn_in_progress = false;  // a move of the user or of a robot is not yet answered
    bool taking_trick = false;      // from the third card's throw until the trick is judged
    bool trick_ended = false;
    bool hand_ended = false;
    bool trick_sent = false;  // the service has taken this device's last card
};

// A bid, a score or a rule, kept far from where sums of them could overflow.
int read_points(std::string_view text, std::string_view tag);

// A flag as the game dump spells it.
constexpr const char* flag_text(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace tresk
