/*
 * Plays one hand as a chain in which each step starts the next: deal, bidding, widow and burying,
 * trump, melds, tricks, and then the next hand or the end of the game. Where the user must choose,
 * the chain stops after showing a widget or a prompt, and the click handler starts the following
 * routine. Checkpoints are saved between steps, at points where resume can enter the chain again.
 */
#include <algorithm>

#include "core/ComputerBidding.h"
#include "core/ComputerBurying.h"
#include "core/ComputerTricks.h"
#include "core/Deal.h"
#include "core/TrickRules.h"
#include "offline/HandFlow.h"
#include "offline/maingame.h"
#include "table/Dealing.h"
#include "table/Flights.h"
#include "table/Indicators.h"
#include "table/TableLayout.h"

namespace tresk {

Routine maingame::deal_cards(int dealer) {
    announce_deal(view_, dealer);
    view_.sounds.play(Sound::Shuffle);
    Shuffle(table_.Deck, scene_.device().random);
    co_await wait(0.22 + 0.45);
    auto picture = wait_for_pictures([this] { return avatar_.avatar_loaded; }, 5, 0.1);
    co_await picture;
    view_.log_info(dealer, " deals the deck...");
    co_await deal_packets(view_);

    // Saved as soon as the cards are dealt, so leaving during the remaining animation keeps this
    // deal.
    save_game(kAfterDeal);
    co_await view_.steps(12);
    size_objects(view_);
    co_await view_.steps(20);
    start_bidding();
}

// Reached from a new deal and from resume alike. The limits of the computer seats are not in the
// saved text, so they are set anew here.
void maingame::start_bidding() {
    set_computer_bids(table_, TableKind::Offline);
    next_bid();
}

void maingame::next_bid() {
    // Moves on before testing, so the first call comes to the seat after the dealer. The loop
    // needs a seat that has not passed; pass() sees to that by ending the bidding at the second
    // pass.
    do {
        table_.turn = next_turn(table_.turn);
    } while (table_.seat(table_.turn).player_passed);
    show_bidding_turn(view_);
    if (table_.turn == kUserSeat) return show_bid_widget(view_);

    const auto bid = computer_bid(table_, table_.turn);
    scene_.start(bid ? place_bid(table_.turn, *bid) : pass(table_.turn));
}

Routine maingame::computer_thinks(int pos) {
    // The pause follows the card speed: a delay of 0.005 gives 0.2 + 24 * 0.005 = 0.32 seconds.
    // The user's own calls are shown at once.
    if (pos != kUserSeat) co_await wait(0.2 + 24 * view_.delay);
}

Routine maingame::place_bid(int pos, int nextbid) {
    record_bid(table_, pos, nextbid);
    co_await computer_thinks(pos);
    view_.sounds.button();
    announce_bid(view_, pos);
    co_await wait(0.2);
    next_bid();
}

Routine maingame::pass(int pos) {
    table_.seat(pos).player_passed = true;
    co_await computer_thinks(pos);
    announce_pass(view_, pos);
    co_await wait(0.45);
    if (std::ranges::count(table_.seats, true, &Seat::player_passed) < 2) co_return next_bid();

    // Two of the three seats have passed, so the search finds the one left. If seats 2 and 3 pass,
    // seat 1 gets the bid, even if it has made none.
    table_.high_bidder = *std::ranges::find(
        kSeats, false, [&](int seat) { return table_.seat(seat).player_passed; });
    table_.bidder().player_bid = true;
    end_bidding(view_);
    save_and_offer_undo(kAfterBidding);
    scene_.start(widow_and_burying());
}

Routine maingame::widow_and_burying() {
    co_await reveal_widow(view_);
    // The chain stops here for the user; PassCardsButton goes on with bury_users_cards.
    if (table_.high_bidder == kUserSeat) co_return player_discard(view_);

    // A computer seat names trump before its checkpoint is saved, as can_go_on accepts
    // kAfterBurying without trump from the user alone.
    Set_Trump(view_, choose_trump(table_.bidder().hand));
    opponent_discard(table_, &scene_.device().log);
    co_await OpponentDiscardCards(view_);
    save_and_offer_undo(kAfterBurying);
    scene_.start(melds());
}

Routine maingame::bury_users_cards() {
    co_await DiscardCard(view_);
    save_and_offer_undo(kAfterBurying);
    show_trump_widget(view_);
}

Routine maingame::melds() {
    // Loading this text leads straight back to the melds instead of asking for trump again.
    save_game(kAfterBurying);  // now with trump
    auto tally = tally_melds(view_, [this](int seat) {
        prepare_meld_widget(view_, seat);
        return display_meld_cards(view_, seat, *view_.objects.MeldWidget);
    });
    co_await tally;

    const Surrender reason = surrender_reason(table_);
    if (reason == Surrender::No) {
        scene_.log("Starting next trick");
        co_return next_trick();
    }
    co_await surrender(view_, reason);
    scene_.start(finish_hand());
}

void maingame::next_trick() {
    // Must be saved before a card is thrown: the text has no field for trickcards, so it can
    // describe the table just between tricks.
    save_and_offer_undo(kTrickStart);
    next_trick_turn();
}

// Runs before each card and again after the last one. An empty trick lets the starter lead or
// claim the rest, a full one goes to end_trick, and otherwise the turn moves on by one seat.
void maingame::next_trick_turn() {
    const bool lead = table_.trickcards.empty();
    if (lead && can_take_the_rest(table_, table_.trick_starter))
        return scene_.start(claim_the_rest());
    if (table_.trickcards.size() == kSeatCount) return scene_.start(end_trick());

    table_.turn = lead ? table_.trick_starter : next_turn(table_.turn);
    highlight_player_turn(view_);
    const Seat& seat = table_.seat(table_.turn);
    if (table_.turn != kUserSeat) {
        view_.direct("");
        scene_.start(ThrowTrick(computer_choose_trick(table_, seat.hand, seat.character.skill,
                                                      TableKind::Offline, &scene_.device().log)));
    } else if (!prompt_for_card(view_)) {
        // Without a prompt there is no click to wait for, so the first card of the hand is thrown.
        scene_.start(ThrowTrick(seat.hand.front()));
    }
}

void maingame::OnCardClick(PlayingCard card) {
    // While cards are being selected a click marks or unmarks one; at other times it tries to play
    // it.
    if (view_.canSelect) return selectDeselect(view_, card);
    if (may_play(view_, card)) scene_.start(ThrowTrick(card));
}

Routine maingame::ThrowTrick(PlayingCard card) {
    // Started without waiting, so the hand closes up while the card flies.
    if (table_.turn == kUserSeat) scene_.start(tidy_hand(view_));
    throw_into_trick(view_, card);
    co_await flights_landed(view_, 0.05);
    co_await wait(20 * view_.delay + 0.05);
    next_trick_turn();
}

Routine maingame::end_trick() {
    co_await wait(0.2);
    const int winner = announce_trick(view_);
    co_await wait(0.2 + 16 * view_.delay);
    co_await take_trick(view_, winner);
    co_await wait(0.23);
    // Tallied while the trick is still on the table, then cleared; the empty trickcards make
    // next_trick_turn see a new lead.
    tally_trick_points(table_, winner);
    show_points(view_);
    table_.trickcards.clear();
    table_.trickthrowers.clear();
    co_await wait(0.2);
    // Hands shrink together, so an empty user's hand means that this was the last trick.
    if (view_.user_hand().empty()) co_return scene_.start(finish_hand());
    // Set before next_trick, which saves it in the checkpoint.
    table_.trick_starter = winner;
    next_trick();
}

Routine maingame::claim_the_rest() {
    co_await take_the_rest(view_, table_.trick_starter);
    co_await wait(0.45);
    scene_.start(finish_hand());
}

Routine maingame::finish_hand() {
    end_hand(view_);
    co_await wait_after_hand(view_);
    // A finished game returns before saving, since end_game removes the checkpoint. Otherwise
    // kAfterHand is saved first, and loading it leads to next_hand as well.
    if (Game_Over(table_)) co_return end_game();
    save_game(kAfterHand);
    next_hand();
}

void maingame::next_hand() {
    Reset();
    scene_.start(deal_cards(next_turn(table_.deal_turn)));
}

}  // namespace tresk
