/*
 * Decides which cards a seat may throw, moves them into the trick, and finds who won it and what
 * it was worth. `legal_tricks` gives the choices, `throw_card` moves one of them, and once three
 * cards lie there `who_won_trick` names the seat that `tally_trick_points` credits. These steps
 * share `TableState` and lean on `turn`, which they read but never change.
 */
#include "core/TrickRules.h"

#include <algorithm>

#include "core/Common.h"

namespace tresk {
namespace {

constexpr int kFewestCardsToClaim = 2;

// Any setting besides always and off asks for a higher card only when trump is led.
bool must_raise(const TableState& table, Suit led) {
    const int rule = table.rules.must_throw_higher;
    return rule == kThrowHigherAlways || (rule != kThrowHigherOff && led == table.trump);
}

// The card to beat is the best of the led suit, even when the trick has been trumped.
CardList raising_cards(CardList following, const CardList& trick) {
    Rank to_beat = trick.front().value;
    for (const PlayingCard card : trick) {
        if (card.suit == trick.front().suit) to_beat = std::max(to_beat, card.value);
    }
    // A card of equal rank does not raise, so it goes too.
    std::erase_if(following, [to_beat](PlayingCard card) { return card.value <= to_beat; });
    return following;
}

}  // namespace

int count_counters(const CardList& cards) {
    return std::ranges::count_if(cards, is_counter);
}

// False while no trump is set, which keeps `legal_tricks` from reading an empty `trump`.
bool has_trumps(const CardList& hand, Trump trump) {
    return std::ranges::any_of(hand, [trump](PlayingCard card) { return card.suit == trump; });
}

bool trump_aces_left(const CardList& hand, Trump trump) {
    return std::ranges::all_of(
        hand, [trump](PlayingCard card) { return card.suit == trump || card.value == Rank::Ace; });
}

CardList legal_tricks(const TableState& table, const CardList& hand) {
    if (table.trickcards.empty()) return hand;

    const Suit led = table.trickcards.front().suit;
    CardList following = Common::suit_cards(hand, led);
    if (must_raise(table, led)) {
        CardList raising = raising_cards(following, table.trickcards);
        if (!raising.empty()) return raising;
    }
    if (!following.empty()) return following;
    // A void hand must trump, but need not overtrump.
    return has_trumps(hand, table.trump) ? Common::suit_cards(hand, *table.trump) : hand;
}

bool trick_card_beat(PlayingCard card1, PlayingCard card2, bool card1first, Trump trump) {
    if (card1.suit == card2.suit) {
        return card1.value == card2.value ? card1first : card1.value > card2.value;
    }
    // The suits differ here: a trump beats a plain card whichever came first, and only two plain
    // suits fall back on the order.
    return card1.suit == trump || (card2.suit != trump && card1first);
}

void throw_card(TableState& table, PlayingCard card) {
    table.trickcards.push_back(card);
    table.trickthrowers.push_back(table.turn);
    std::erase(table.seat(table.turn).hand, card);
    std::erase(table.cardsinplay, card);
}

int who_went_first(const TableState& table) {
    if (table.trickcards.empty()) return table.turn;
    if (!is_seat(table.turn)) return -1;
    // If seat 2 leads, `turn` is 3 after one card, and the seat before it is 2; after two or three
    // cards `turn` is 1, and the seat after it is 2.
    return table.trickcards.size() == 1 ? previous_turn(table.turn) : next_turn(table.turn);
}

int who_won_trick(const TableState& table) {
    int seat = is_seat(table.turn) ? next_turn(table.turn) : 1;
    int winner = seat;
    std::optional<PlayingCard> best;
    for (const PlayingCard card : table.trickcards) {
        // With false, a later card must beat the best outright, so the earlier of two equal cards
        // keeps the trick.
        if (!best || trick_card_beat(card, *best, false, table.trump)) {
            best = card;
            winner = seat;
        }
        seat = next_turn(seat);
    }
    return winner;
}

int tally_trick_points(TableState& table, int winner) {
    // Seat 1 stands for the whole table here, so its card must have left the hand before the
    // tally.
    const bool last_trick = table.seat(1).hand.empty();
    const int points =
        count_counters(table.trickcards) + (last_trick ? table.rules.last_trick_bonus() : 0);
    table.seat(winner).trickpoints += points;
    return points;
}

bool can_take_the_rest(const TableState& table, int player_turn) {
    const Seat& claimer = table.seat(player_turn);
    const auto can_trump_in = [&](const Seat& seat) {
        // Compared by address, since two seats could hold equal contents.
        return &seat != &claimer && has_trumps(seat.hand, table.trump);
    };
    return std::ssize(claimer.hand) >= kFewestCardsToClaim &&
           trump_aces_left(claimer.hand, table.trump) &&
           std::ranges::none_of(table.seats, can_trump_in);
}

int claim_points(const TableState& table) {
    int points = table.rules.last_trick_bonus();
    for (const Seat& seat : table.seats) points += count_counters(seat.hand);
    return points;
}

}  // namespace tresk
