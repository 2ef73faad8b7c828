/*
 * Tracks who holds each seat, by when a person must be heard again, and which person's client
 * plays the robots. A person's seat turns into a robot's in two steps: vacate gives it a robot's
 * id at once, and fill later makes it a playing robot and, if need be, picks a new master.
 */
#include "service/game/Seating.h"

#include <algorithm>

#include "core/Roster.h"
#include "service/game/Mailbox.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;

// The first heartbeat comes only when the pre-game room has noticed the start.
constexpr GameTime kTimeToArrive = 30s;
// Beats come every 6 s, and every 2 s from the second after a lost one: this forgives four.
constexpr GameTime kLongestSilence = 21s;

}  // namespace

Seating::Seating(const GameSetup& setup, GameTime now) {
    for (int seat : kSeats) {
        const int user_id = setup.user_ids.at(seat - 1);
        seats_[seat] = {.user_id = user_id,
                        .kind = is_robot(user_id) ? Kind::Robot : Kind::Person,
                        .heard = now,
                        .expected_by = now + kTimeToArrive};
    }
    if (const auto seats = people(); !seats.empty()) bot_master_ = seats.front();
}

int Seating::seat_of(int user_id) const {
    for (int seat : kSeats) {
        if (seats_[seat].user_id == user_id) return seat;
    }
    return 0;
}

std::vector<int> Seating::people() const {
    std::vector<int> seats;
    for (int seat : kSeats) {
        if (kind(seat) == Kind::Person) seats.push_back(seat);
    }
    return seats;
}

void Seating::hear(int seat, GameTime now) {
    Occupant& person = seats_[seat];
    person.heard = now;
    // This can also shorten the first deadline: a person heard 2 s after the start is due by 23 s,
    // no longer by 30 s.
    person.expected_by = now + kLongestSilence;
    person.first_beat = std::min(person.first_beat, now);
    // Anything sooner is the first beat arriving twice.
    if (now - person.first_beat >= kAnswerTimeOut) person.beat_twice = true;
}

void Seating::pause(GameTime from, GameTime length) {
    for (Occupant& occupant : seats_.values) {
        // Whoever was heard since `from` already has a deadline counted from that later time.
        if (occupant.heard < from) occupant.expected_by += length;
    }
}

bool Seating::robots_are_driven() const {
    const bool has_robots = std::ranges::count(seats_.values, Kind::Robot, &Occupant::kind) > 0;
    return !has_robots || kind(bot_master_) != Kind::Person || seats_[bot_master_].beat_twice;
}

void Seating::vacate(int seat) {
    // Takes the lowest free robot id. The leaving person still holds this seat, so at most two ids
    // are taken and the search ends by 3.
    int robot_id = 1;
    while (seat_of(robot_id) != 0) ++robot_id;
    seats_[seat] = {.user_id = robot_id, .kind = Kind::Vacated};
}

int Seating::vacancy_blocking(int turn) const {
    const int mover = kind(turn) == Kind::Robot ? bot_master_ : turn;
    return kind(mover) == Kind::Vacated ? mover : 0;
}

void Seating::fill(int seat) {
    seats_[seat].kind = Kind::Robot;
    // Somebody must still be at the table when the master has gone, since at(0) throws on an empty
    // list.
    if (kind(bot_master_) != Kind::Person) bot_master_ = people().at(0);
}

}  // namespace tresk::service
