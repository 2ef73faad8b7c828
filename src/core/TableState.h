#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/HouseRules.h"
#include "core/PlayerClass.h"
#include "core/PlayerMeldClass.h"
#include "core/PlayingCard.h"

namespace tresk {

// Seats count from 1. On a device seat 1 is its own player; the service has its own numbering.
constexpr int kSeatCount = 3;
inline constexpr std::array kSeats{1, 2, 3};
constexpr int kUserSeat = 1;

constexpr bool is_seat(int seat) {
    return seat >= 1 && seat <= kSeatCount;
}
constexpr int next_turn(int seat) {
    return seat >= kSeatCount ? 1 : seat + 1;
}
constexpr int previous_turn(int seat) {
    return seat <= 1 ? kSeatCount : seat - 1;
}

// Between the service's seats and those of the device whose player sits at `my_position`.
// 0 when either argument is not a seat.
constexpr int get_local_position(int server_position, int my_position) {
    if (!is_seat(server_position) || !is_seat(my_position)) return 0;
    return (server_position - my_position + kSeatCount) % kSeatCount + 1;
}
constexpr int get_server_position(int local_position, int my_position) {
    if (!is_seat(local_position) || !is_seat(my_position)) return 0;
    return (local_position + my_position - 2) % kSeatCount + 1;
}

// The computer player differs a little between the two tables.
enum class TableKind { Offline, Online };

// How the computer plays a seat: each from 1 to 3 in the roster, all 0 for a robot.
struct Character {
    int risk = 0;
    int agression = 0;
    int skill = 0;

    bool operator==(const Character&) const = default;
};

struct Seat {
    PlayerClass player;  // the offline table fills in the name alone
    CardList hand;
    PlayerMeldClass melds;
    bool player_bid = false;
    bool player_passed = false;
    int trickpoints = 0;
    int score = 0;

    Character character;
    int minbid = 0;  // the computer's opening bid; 0 when it never opens
    int maxbid = 0;

    const std::string& name() const { return player.display_name; }
    bool operator==(const Seat&) const = default;
};

// Everything that the rules need to know of a game, and nothing of how it is shown.
struct TableState {
    HouseRules rules;
    std::array<Seat, kSeatCount> seats;

    int deal_turn = 0;  // the dealer of this hand
    int turn = 0;       // after the third card of a trick, still the seat that played it
    Trump trump;
    int current_bid = 0;
    int high_bidder = 0;  // 0 while nobody has bid
    int trick_starter = 0;
    int discardpoints = 0;  // the counters that the bidder buried
    bool surrendered = false;

    CardList Deck;  // dealt from its end
    CardList widow;
    CardList selected_cards;  // chosen for burying
    CardList cardsinplay;     // not yet thrown into a trick; buried cards stay
    CardList trickcards;
    std::vector<int> trickthrowers;

    // Any number but 1 and 2 is seat 3, so a bad number never leaves the table.
    Seat& seat(int number) { return seats[is_seat(number) ? number - 1 : kSeatCount - 1]; }
    const Seat& seat(int number) const {
        return seats[is_seat(number) ? number - 1 : kSeatCount - 1];
    }
    Seat& bidder() { return seat(high_bidder); }
    const Seat& bidder() const { return seat(high_bidder); }

    // Forgets the last hand and puts the whole deck, unshuffled, into `Deck` and `cardsinplay`.
    // Rules, players, characters, scores, `deal_turn` and `turn` stay.
    void reset_hand();

    bool operator==(const TableState&) const = default;
};

}  // namespace tresk
