/*
 * Starts a new hand from a fresh table: whatever is not copied across, such as melds or trick
 * points, returns to its default.
 */
#include "core/TableState.h"

namespace tresk {

void TableState::reset_hand() {
    TableState fresh{.rules = rules, .deal_turn = deal_turn, .turn = turn};
    for (const int number : kSeats) {
        const Seat& old = seat(number);
        fresh.seat(number) = {.player = old.player, .score = old.score, .character = old.character};
    }
    fresh.Deck = fresh.cardsinplay = full_deck(rules.double_deck);
    *this = std::move(fresh);
}

}  // namespace tresk
