/*
 * Answers who sits where at a table and changes its seats, by scanning the seat array; an id of 0
 * marks an empty seat, and the caller keeps any index of users in step.
 */
#include "service/Room.h"

#include <algorithm>

#include "core/Roster.h"

namespace tresk::service {

bool Room::Seat::holds_person() const {
    return user_id != 0 && !is_robot(user_id);
}

bool Room::is_full() const {
    return std::ranges::all_of(seats,
                               [](const Seat& seat) { return seat.user_id && seat.arrived; });
}

Room::UserIds Room::user_ids() const {
    return {seats[0].user_id, seats[1].user_id, seats[2].user_id};
}

int Room::person_count() const {
    return static_cast<int>(std::ranges::count_if(seats, &Seat::holds_person));
}

int Room::robot_count() const {
    return static_cast<int>(std::ranges::count_if(seats, is_robot, &Seat::user_id));
}

int Room::position(int user_id) const {
    const auto found = std::ranges::find(seats, user_id, &Seat::user_id);
    return found == seats.end() ? 0 : static_cast<int>(found - seats.begin()) + 1;
}

void Room::seat_robot(int at) {
    // The lowest free id is the robot that the app's panel has offered.
    int robot_id = 1;
    while (position(robot_id)) ++robot_id;
    seat(at) = {.user_id = robot_id};
}

void Room::vacate(int position) {
    seat(position) = {};
    const auto heir = std::ranges::find_if(seats, &Seat::holds_person);
    // With {host, robot, 7}, vacating 1 gives {7, robot, empty}: the heir takes seat 1 and the gap
    // moves to their old seat. What the former host was shown no longer counts for the new one.
    if (position == 1 && heir != seats.end()) {
        std::swap(seats.front(), *heir);
        shown_to_host.reset();
    }
}

}  // namespace tresk::service
