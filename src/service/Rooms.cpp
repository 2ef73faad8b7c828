#include "service/Rooms.h"

#include <algorithm>
#include <limits>

#include "core/Limits.h"
#include "core/Roster.h"
#include "service/Players.h"
#include "service/Secrets.h"
#include "service/SharedGames.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;

// The room checks in every second, so this is many lost polls; a closed app must not hold a seat
// for long. Who comes back from the profile joins the code again.
constexpr Time kFriendSeatKept = 20s;
constexpr Time kPublicSeatKept = 10s;  // well before the app gives the game up, after 25
constexpr Time kIdleRoomKept = 10min;
// The spans above are over only once they have been exceeded.
constexpr Time kJustAfter = 1ms;
// Far more than anybody mistypes, and far too few to find a stranger's room among millions of
// codes.
constexpr int kWrongCodes = 20;
// Per address it is higher, so that one account cannot shut out the others behind the same one.
constexpr int kWrongCodesPerAddress = 100;
constexpr Time kWrongCodeSpan = 10min;
// A few million codes in use would still leave most of them free: this many misses in a row mean
// that none can be had, and waiting under the lock would not make one.
constexpr int kCodeTries = 10;

std::optional<HouseRules> read_rules(const Call& call) {
    bool playable = call.number("player_count") == kSeatCount;
    const auto read = [&](const char* tag, int lowest, int highest) {
        const int value = call.number(tag);
        playable = playable && value >= lowest && value <= highest;
        return value;
    };
    const HouseRules rules{.double_deck = read("double_deck", 0, 1) == 1,
                           .min_bid = read("min_bid", 1, 100),
                           .bid_increment = read("bid_increment", 1, 10),
                           .points_to_win = read("points_to_win", 1, 1000),
                           .must_throw_higher = read("must_throw_higher", 0, kThrowHigherTrumps),
                           .min_trick_points = read("min_trick_points", 0, 25),
                           .trump_marriage = read("trump_marriage", 0, 1) == 1,
                           .which_winner = read("which_winner", 0, kHighScoreWins),
                           .bidtowinOn = read("bidtowin", 0, 1) == 1};
    return playable ? std::optional(rules) : std::nullopt;
}

std::string upper_case(std::string text) {
    for (char& letter : text) letter = std::toupper(static_cast<unsigned char>(letter));
    return text;
}

Time seat_kept(const Room& room) {
    return room.is_public() ? kPublicSeatKept : kFriendSeatKept;
}

void fill_with_robots(Room& room) {
    while (const int empty = room.position(0)) room.seat_robot(empty);
}

bool is_host(const Room& room, int user_id) {
    return room.position(user_id) == 1;
}

std::string robots_answer(const Room& room) {
    return status_field(Status::Ok) + tagged("bot_count", room.robot_count());
}

// It is the number of players that makes the app say that the code is wrong.
std::string no_such_code() {
    return status_field(Status::NoSuchCode) + tagged("players", 0);
}

}  // namespace

Rooms::Rooms(const Players& players, SharedGames& games, Random& random, Clock now)
    : players_(players),
      games_(games),
      random_(random),
      now_(std::move(now)),
      wrong_codes_per_user_(kWrongCodes, kWrongCodeSpan),
      wrong_codes_per_peer_(kWrongCodesPerAddress, kWrongCodeSpan) {}

int Rooms::open_public(const HouseRules& rules, const std::vector<int>& user_ids) {
    Room& room = open(rules);
    // Some may have left the queue unnoticed. The game starts without them, or they would be
    // charged with abandoning it.
    for (const int user_id : user_ids) {
        leave(user_id);
        seat_person(room, room.position(0),
                    {.user_id = user_id, .arrived = false, .last_seen = now_()});
    }
    fill_with_robots(room);
    return room.game_id;
}

int Rooms::position(int game_id, int user_id) const {
    const auto found = rooms_.find(game_id);
    return found == rooms_.end() ? 0 : found->second.position(user_id);
}

void Rooms::leave(int user_id) {
    const auto seated = by_user_.find(user_id);
    if (seated == by_user_.end()) return;
    // A copy, since vacating changes the index.
    for (const int game_id : std::vector(seated->second.begin(), seated->second.end())) {
        Room& room = rooms_.at(game_id);
        if (!room.started) vacate(room, room.position(user_id));
    }
}

void Rooms::expire() {
    const Time now = now_();
    while (const auto game_id = due_.take_due(now)) {
        Room& room = rooms_.at(*game_id);
        if (room.started ? !games_->is_running(room.game_id)
                         : now - room.last_seen > kIdleRoomKept) {
            close(room);
            continue;
        }
        if (!room.started) {
            drop_absentees(room, now);
            if (room.is_public() && room.person_count() > 0) fill_with_robots(room);
        }
        due_.set(room.game_id, next_look(room, now));
    }
}

std::string Rooms::new_game(const Call& call) {
    const auto rules = read_rules(call);
    if (!rules) return status_field(Status::Refused);
    const auto code = unused_code();
    if (!code) return status_field(Status::Refused);
    // So that an account holds one room at most that has not started.
    leave(call.user_id);
    Room& room = open(*rules);
    room.code = *code;
    by_code_[room.code] = room.game_id;
    seat_person(room, 1, {.user_id = call.user_id, .last_seen = now_()});
    return status_field(Status::Ok) + tagged("game_code", room.code) +
           tagged("game_id", room.game_id);
}

std::string Rooms::join_game(const Call& call) {
    // Once the guessing stops, the right code gets the same answer as all the wrong ones.
    if (!may_guess(call)) return no_such_code();
    Room* room = find_code(upper_case(call.text("game_code")));
    if (!room) {
        count_wrong_code(call);
        return no_such_code();
    }
    if (!may_return(*room, call.user_id)) {
        const int empty = room->position(0);
        if (!empty) return status_field(Status::TableFull);
        leave(call.user_id);
        seat_person(*room, empty, {.user_id = call.user_id});
    }
    const int position = room->position(call.user_id);
    room->seat(position).last_seen = room->last_seen = now_();
    return status_field(Status::Ok) + tagged("players", kSeatCount) + tagged("position", position) +
           tagged("game_id", room->game_id);
}

std::string Rooms::pregame_check_in(const Call& call) {
    Room* room = find(call.number("g"));
    if (!room || !may_return(*room, call.user_id)) return status_field(Status::Refused, "e");
    const int position = room->position(call.user_id);
    room->seat(position).arrived = true;
    room->seat(position).last_seen = room->last_seen = now_();
    if (position == 1 && room->is_full()) room->shown_to_host = room->user_ids();
    return status_field(Status::Ok, "e") + tagged("s", room->started) + tagged("m", position) +
           tagged("ps", seat_records(*room));
}

std::string Rooms::start_game(const Call& call) {
    Room* room = find(call.number("game_id"));
    if (!room || !is_host(*room, call.user_id) || !room->is_full()) {
        return status_field(Status::Refused);
    }
    if (room->started) return status_field(Status::Ok);
    // The host's app sits down with the players it was last shown, so they must be the real ones.
    if (room->shown_to_host && room->shown_to_host != room->user_ids()) {
        return status_field(Status::Refused);
    }
    games_->start({.game_id = room->game_id, .rules = room->rules, .user_ids = room->user_ids()},
                  now_());
    room->started = true;
    return status_field(Status::Ok);
}

std::string Rooms::send_add_bot(const Call& call) {
    Room* room = find_unstarted_with_friends(call.number("game_id"));
    const int position = call.number("pos");
    if (!room || !is_host(*room, call.user_id) || position < 2 || position > kSeatCount ||
        room->seat(position).holds_person()) {
        return status_field(Status::Refused);
    }
    if (!room->seat(position).user_id) room->seat_robot(position);
    return robots_answer(*room);
}

std::string Rooms::send_remove_bot(const Call& call) {
    Room* room = find_unstarted_with_friends(call.number("game_id"));
    const int robot_id = call.number("bot_id");
    // Anybody at the table may send a robot away, so that a friend can take its seat.
    if (!room || !room->position(call.user_id) || !is_robot(robot_id)) {
        return status_field(Status::Refused);
    }
    if (const int position = room->position(robot_id)) room->vacate(position);
    return robots_answer(*room);
}

Room& Rooms::open(const HouseRules& rules) {
    // Most game requests need nothing but the id, so it must be hard to guess.
    int game_id = 0;
    do {
        game_id = random_.range(1, std::numeric_limits<int>::max());
    } while (find(game_id));
    due_.set(game_id, now_());
    return rooms_[game_id] = {.game_id = game_id, .rules = rules, .last_seen = now_()};
}

Room* Rooms::find(int game_id) {
    const auto found = rooms_.find(game_id);
    return found == rooms_.end() ? nullptr : &found->second;
}

Room* Rooms::find_code(const std::string& code) {
    const auto found = by_code_.find(code);
    return found == by_code_.end() ? nullptr : find(found->second);
}

bool Rooms::may_guess(const Call& call) const {
    const Time now = now_();
    return wrong_codes_per_user_.has_left(std::to_string(call.user_id), now) &&
           wrong_codes_per_peer_.has_left(call.peer, now);
}

void Rooms::count_wrong_code(const Call& call) {
    const Time now = now_();
    wrong_codes_per_user_.take(std::to_string(call.user_id), now);
    wrong_codes_per_peer_.take(call.peer, now);
}

void Rooms::seat_person(Room& room, int position, const Room::Seat& seat) {
    room.seat(position) = seat;
    by_user_[seat.user_id].insert(room.game_id);
    due_.set(room.game_id, now_());
}

void Rooms::vacate(Room& room, int position) {
    unindex(room.seat(position).user_id, room.game_id);
    room.vacate(position);
    // Nobody comes back to a room that nobody is in; its code would only wait for guessers.
    if (room.person_count() == 0) return close(room);
    due_.set(room.game_id, now_());
}

Time Rooms::next_look(const Room& room, Time now) {
    if (room.started) return now + kJustAfter;  // its game may end at any moment
    Time next = room.last_seen + kIdleRoomKept;
    // As below: a seat is given up only where others wait.
    if (room.person_count() > 1) {
        for (const Room::Seat& seat : room.seats) {
            if (seat.holds_person()) next = std::min(next, seat.last_seen + seat_kept(room));
        }
    }
    return next + kJustAfter;
}

void Rooms::drop_absentees(Room& room, Time now) {
    const Time oldest = now - seat_kept(room);
    for (int position = kSeatCount; position >= 1; --position) {
        const Room::Seat& seat = room.seat(position);
        // Somebody who is alone holds nobody up, and may be busy passing the code on.
        if (seat.holds_person() && seat.last_seen < oldest && room.person_count() > 1) {
            vacate(room, position);
        }
    }
}

void Rooms::close(const Room& room) {
    const int game_id = room.game_id;
    due_.erase(game_id);
    by_code_.erase(room.code);
    for (const Room::Seat& seat : room.seats) unindex(seat.user_id, game_id);
    rooms_.erase(game_id);
}

void Rooms::unindex(int user_id, int game_id) {
    const auto seated = by_user_.find(user_id);
    if (seated == by_user_.end()) return;
    seated->second.erase(game_id);
    if (seated->second.empty()) by_user_.erase(seated);
}

Room* Rooms::find_unstarted_with_friends(int game_id) {
    Room* room = find(game_id);
    return room && !room->started && !room->is_public() ? room : nullptr;
}

std::optional<std::string> Rooms::unused_code() {
    for (int tries = 0; tries < kCodeTries; ++tries) {
        std::string code = random_code(random_, kGameCodeLength);
        if (!by_code_.contains(code)) return code;
    }
    return std::nullopt;
}

bool Rooms::may_return(const Room& room, int user_id) {
    return room.started ? games_->game_of(user_id) == room.game_id : room.position(user_id) != 0;
}

std::string Rooms::seat_records(const Room& room) const {
    std::string records;
    for (const Room::Seat& seat : room.seats) {
        if (!seat.user_id || !seat.arrived) continue;
        // An account can be deleted in the middle of a game.
        const Player player = players_.find(seat.user_id).value_or(Player{.id = seat.user_id});
        add_record(records, player_record(player) + tagged("p", room.position(seat.user_id)));
    }
    return records;
}

}  // namespace tresk::service
