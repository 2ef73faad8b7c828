#pragma once

// The steps of a hand, as both tables play them. A table's controller awaits a step and decides
// what follows it.

#include "core/Scoring.h"
#include "table/TableView.h"

namespace tresk {

// ---- Bidding

// Binds the widget's buttons. `bid` gets the number that it shows.
void bind_bid_widget(TableView& view, std::function<void(int)> bid, Action pass);
void show_bid_widget(TableView& view);
void hide_bid_widget(TableView& view);
// Names and marks the seat in `turn` as the next to call.
void show_bidding_turn(TableView& view);
void record_bid(TableState& table, int seat, int bid);
void announce_bid(TableView& view, int seat);
void announce_pass(TableView& view, int seat);
// The high bidder plays for at least the minimum bid.
void end_bidding(TableView& view);

// ---- Widow, burying and trump

// Shows the widow to all and gives it to the bidder.
Routine reveal_widow(TableView& view);
void player_discard(TableView& view);
void selectDeselect(TableView& view, PlayingCard card);
// Both bury `selected_cards`: the user's, and another seat's.
Routine DiscardCard(TableView& view);
Routine OpponentDiscardCards(TableView& view);

void bind_trump_widget(TableView& view, const std::function<void(Suit)>& choose);
void show_trump_widget(TableView& view);
// The computer's choice for the user's hand, or else the first suit that the widget lets the user
// press (the trump-marriage rule may not let it).
Suit trump_for_the_user(const TableView& view);
void Set_Trump(TableView& view, Suit thetrump);

// ---- Melds

// Shows a seat's melds, which have been worked out by then.
using MeldShow = std::function<Routine(int seat)>;

// From the bidder round the table.
Routine tally_melds(TableView& view, MeldShow show);
// In the meld widget, or another of its kind, until that is dismissed or its time is up.
Routine display_meld_cards(TableView& view, int seat, Node& widget);
// Fills the meld widget for `display_meld_cards`.
void prepare_meld_widget(TableView& view, int seat);
Routine surrender(TableView& view, Surrender reason);

// ---- Tricks

// True when the user is to choose; a last card is left for the caller to play.
bool prompt_for_card(TableView& view);
bool may_play(TableView& view, PlayingCard card);
// Moves the card of the seat in `turn` into the trick and starts its flight.
void throw_into_trick(TableView& view, PlayingCard card);
// Closes the gap that the user's card has left.
Routine tidy_hand(TableView& view);
// Returns the winner.
int announce_trick(TableView& view);
Routine take_trick(TableView& view, int winner);
// Returns the claim's points.
Task<int> take_the_rest(TableView& view, int player_turn);

// ---- The end of the hand

// Scores the hand and shows the result.
HandResult end_hand(TableView& view);
Routine wait_after_hand(TableView& view);

}  // namespace tresk
