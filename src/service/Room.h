#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/HouseRules.h"
#include "core/TableState.h"
#include "service/Time.h"

namespace tresk::service {

// The three seats of a game that is being gathered. Positions count from 1; the host has 1.
struct Room {
    struct Seat {
        int user_id = 0;      // 0: empty
        bool arrived = true;  // false while a public table only keeps the seat for its user
        Time last_seen{};

        bool holds_person() const;
    };
    using UserIds = std::array<int, kSeatCount>;

    int game_id = 0;
    std::string code;  // empty at a public table
    HouseRules rules;
    std::array<Seat, kSeatCount> seats;
    Time last_seen{};
    bool started = false;
    // The last full table that the host was shown.
    std::optional<UserIds> shown_to_host;

    bool is_public() const { return code.empty(); }
    bool is_full() const;
    UserIds user_ids() const;
    int person_count() const;
    int robot_count() const;
    // 0 when the user has no seat. `position(0)` is the first empty seat.
    int position(int user_id) const;
    Seat& seat(int position) { return seats.at(position - 1); }

    void seat_robot(int position);
    // When the host goes, another person takes over.
    void vacate(int position);
};

}  // namespace tresk::service
