#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "core/Common.h"
#include "service/Subjects.h"
#include "service/game/Game.h"
#include "sim/Party.h"

namespace tresk {

inline const std::vector<std::string> kAlone{"Ann"};
inline const std::vector<std::string> kTwo{"Ann", "Bob"};
inline const std::vector<std::string> kThree{"Ann", "Bob", "Cy"};

// The first hand decides it.
constexpr HouseRules kOneHand{.points_to_win = 1};

inline const std::string kLostConnection = "Lost Connection, please try again later...";

inline const service::Game& served_game(Party& party) {
    const int id = party[0].app.device.prefs.get_int(pref::kGameId);
    return *party.service.service.subjects().games->find(id);
}

// The guest whose seat the service is waiting for, or one `later` seats further on.
inline Guest& on_turn(Party& party, int later = 0) {
    return party[(served_game(party).hand().turn() - 1 + later) % kSeatCount];
}

// Plays to the end, where everyone who is still at the table has the service's scores.
inline void expect_good_end(Party& party) {
    const auto is_there = [](Guest& guest) {
        return guest.app.running() && guest.app.controller<OnlineGame>();
    };
    const auto is_done = [&](Guest& guest) { return !is_there(guest) || guest.game().game_over(); };
    ASSERT_TRUE(party.play_until([&] { return std::ranges::all_of(party.guests, is_done); }, 3000));
    for (Guest& guest : party.guests) {
        if (!is_there(guest)) continue;
        EXPECT_EQ(guest.error(), "") << guest.user.name;
        EXPECT_TRUE(guest.game().winner()) << guest.user.name;
        for (const Seat& seat : guest.table().seats) {
            const Seat& served =
                served_game(party).hand().table().seat(seat.player.server_table_position);
            EXPECT_EQ(seat.score, served.score) << guest.user.name << " sees " << seat.name();
        }
    }
}

}  // namespace tresk
