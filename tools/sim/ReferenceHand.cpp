/*
 * Takes a dealt hand through bidding, widow, melds, tricks and scoring by calling the rules
 * directly on a TableState. Moves decides for the user's seat and the computer functions for the
 * others. The steps build on each other: the bidding names the high bidder, who takes the widow,
 * sets trump and leads the first trick.
 */
#include "sim/ReferenceHand.h"

#include <algorithm>

#include "core/ComputerBidding.h"
#include "core/ComputerBurying.h"
#include "core/ComputerTricks.h"
#include "core/MeldTallyClass.h"
#include "core/Scoring.h"
#include "core/TrickRules.h"

namespace tresk {
namespace {

void bid(TableState& table, const Moves& moves) {
    set_computer_bids(table, TableKind::Offline);
    // Expects that nobody has passed yet. After two passes one seat is left, perhaps without
    // having been asked; if nobody bid, it gets the hand at min_bid through the max below.
    for (int passes = 0; passes < 2;) {
        table.turn = next_turn(table.turn);
        Seat& seat = table.seat(table.turn);
        if (seat.player_passed) continue;
        const auto call =
            table.turn == kUserSeat ? moves.bid(table) : computer_bid(table, table.turn);
        seat.player_passed = !call;
        passes += call ? 0 : 1;
        table.current_bid = call.value_or(table.current_bid);
    }
    for (const int seat : kSeats) {
        if (!table.seat(seat).player_passed) table.high_bidder = seat;
    }
    table.current_bid = std::max(table.current_bid, table.rules.min_bid);
}

void take_widow(TableState& table, const Moves& moves) {
    CardList& hand = table.bidder().hand;
    hand.insert(hand.end(), table.widow.begin(), table.widow.end());
    table.widow.clear();
    if (table.high_bidder == kUserSeat) {
        bury(table, moves.burial(table));
        table.trump = moves.trump(table);
    } else {
        // Chosen from the hand with the widow still in it, whereas the user's trump is chosen
        // after burying.
        table.trump = choose_trump(hand);
        opponent_discard(table);
    }
}

void play_tricks(TableState& table, const Moves& moves) {
    for (table.trick_starter = table.high_bidder; !table.seat(kUserSeat).hand.empty();) {
        if (can_take_the_rest(table, table.trick_starter)) {
            table.seat(table.trick_starter).trickpoints += claim_points(table);
            return;
        }
        // One seat back, because the loop steps forward before each throw; the starter thus leads.
        table.turn = previous_turn(table.trick_starter);
        while (table.trickcards.size() < kSeatCount) {
            table.turn = next_turn(table.turn);
            const Seat& seat = table.seat(table.turn);
            throw_card(table, table.turn == kUserSeat
                                  ? moves.card(table)
                                  : computer_choose_trick(table, seat.hand, seat.character.skill,
                                                          TableKind::Offline));
        }
        table.trick_starter = who_won_trick(table);
        tally_trick_points(table, table.trick_starter);
        table.trickcards.clear();
        table.trickthrowers.clear();
    }
}

}  // namespace

TableState play_reference_hand(TableState table, const Moves& moves) {
    bid(table, moves);
    take_widow(table, moves);
    // Counted after the burial and with trump known, but before play_tricks() empties the hands. A
    // surrendered hand skips the tricks and is still scored.
    for (Seat& seat : table.seats)
        seat.melds = MeldTallyClass::actual_melds(seat.hand, table.trump, table.rules.double_deck);
    table.surrendered = surrender_reason(table) != Surrender::No;
    if (!table.surrendered) play_tricks(table, moves);
    score_hand(table);
    return table;
}

}  // namespace tresk
