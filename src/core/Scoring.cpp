/*
 * Settles a hand and then the game: cards are buried, a hopeless bid can be surrendered, the hand
 * is added to the scores, and the winner is read from them. The functions share the TableState,
 * and scoring changes it, so the end-of-game checks belong after score_hand.
 */
#include "core/Scoring.h"

#include <algorithm>

#include "core/MeldTallyClass.h"

namespace tresk {
namespace {

// Every counter of the deck and the last trick.
int all_trick_points(const HouseRules& rules) {
    return rules.double_deck ? 50 : 25;
}

int hand_points(const Seat& seat) {
    return seat.melds.points + seat.trickpoints;
}

bool took_enough(const Seat& seat, const HouseRules& rules) {
    return seat.trickpoints >= rules.min_trick_points;
}

int score_change(const TableState& table, int number, bool made_bid) {
    const Seat& seat = table.seat(number);
    // A failed bid costs the whole bid, whatever was earned: bid 30 with 10 meld and 15 in tricks
    // gives -30, not 25.
    if (&seat == &table.bidder()) return made_bid ? hand_points(seat) : -table.current_bid;
    // Too few trick points cost a defender the meld as well, except after a surrender.
    return table.surrendered || took_enough(seat, table.rules) ? hand_points(seat) : 0;
}

}  // namespace

void bury(TableState& table, const CardList& cards) {
    for (const PlayingCard card : cards) {
        // Equality includes the id, so a twin card stays in the hand, and a card not held adds no
        // point.
        const bool held = std::erase(table.bidder().hand, card) > 0;
        if (held && is_counter(card)) ++table.discardpoints;
    }
}

bool cant_make_bid(const TableState& table) {
    // In a single deck with 15 meld, a bid of 40 is still possible; 41 is not.
    return table.current_bid > table.bidder().melds.points + all_trick_points(table.rules);
}

Surrender surrender_reason(const TableState& table) {
    if (cant_make_bid(table)) return Surrender::CantMakeBid;
    if (table.rules.trump_marriage &&
        !MeldTallyClass::has_suit_marraige(table.bidder().hand, table.trump)) {
        return Surrender::NoTrumpMarriage;
    }
    return Surrender::No;
}

HandResult score_hand(TableState& table) {
    Seat& bidder = table.bidder();
    // This must come first, because both the bid check and the score changes read the trick
    // points.
    bidder.trickpoints += table.discardpoints;

    HandResult result;
    result.made_bid = hand_points(bidder) >= table.current_bid && took_enough(bidder, table.rules);
    for (const int seat : kSeats) {
        const int change = score_change(table, seat, result.made_bid);
        result.score_changes[seat - 1] = change;
        table.seat(seat).score += change;
    }
    return result;
}

bool Game_Over(const TableState& table) {
    const HouseRules& rules = table.rules;
    return std::ranges::any_of(table.seats, [&](const Seat& seat) {
        return seat.score >= rules.points_to_win && (seat.player_bid || !rules.bidtowinOn);
    });
}

GameResult game_result(const TableState& table) {
    // The seat check guards the call to bidder(). Under this rule the bidder wins even when
    // another score is higher.
    if (table.rules.which_winner == kBidderWins && is_seat(table.high_bidder) &&
        table.bidder().score >= table.rules.points_to_win) {
        return {table.high_bidder, true};
    }
    for (const int seat : kSeats) {
        const int best_other =
            std::max(table.seat(next_turn(seat)).score, table.seat(previous_turn(seat)).score);
        // The comparison is strict, so a shared top score such as 100, 100, 80 matches no seat and
        // ends as a tie.
        if (table.seat(seat).score > best_other) return {seat, false};
    }
    return {};
}

}  // namespace tresk
