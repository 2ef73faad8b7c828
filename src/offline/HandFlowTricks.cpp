#include <array>

#include "core/Common.h"
#include "core/TrickRules.h"
#include "offline/HandFlow.h"
#include "table/CardPlacement.h"
#include "table/Flights.h"
#include "table/Indicators.h"
#include "table/TableLayout.h"

namespace tresk {
namespace {

struct ResultWords {
    std::string_view made;
    std::string_view missed;
};

// By the bidder's seat; online every seat has the first.
constexpr std::array<ResultWords, kSeatCount> kResultWords{{
    {" made bid.", " didn't make bid."},
    {" made bid.", " didn't make the bid."},
    {" made the bid.", " didn't make bid."},
}};

void play_throw_sound(TableView& view) {
    constexpr std::array kThrows{Sound::Discard1, Sound::Discard2, Sound::Discard3};
    const std::size_t count = view.table.trickcards.size();
    if (view.sounds.sound_on) view.trace("Discard" + std::to_string(count));
    view.sounds.play(count > (view.online() ? 2 : 3) ? Sound::Discard4 : kThrows.at(count - 1));
}

// The user's tricks leave by the bottom of the screen.
Routine fly_to_winner(TableView& view, CardList cards, int winner) {
    view.sounds.play(Sound::TakeTrick);
    const Vec2 target{0, winner == kUserSeat ? -600.0f : 0};
    for (const PlayingCard card : cards)
        Move_Card(view, card, *view.objects.seat(winner).CardsArea, target, winner);
    co_await flights_landed(view, view.delay);
    view.hide_cards(cards);
}

// The tap that opens the table's menu is not taken for one that goes on.
Routine wait_for_tap(TableView& view, int looks, double period) {
    view.waiting = true;
    set_text(*view.objects.SubDirections, "(tap screen to continue)");
    for (; (view.waiting || view.menu.is_open()) && looks > 0; --looks) co_await wait(period);
    view.waiting = false;
    set_text(*view.objects.SubDirections, "");
}

}  // namespace

bool prompt_for_card(TableView& view) {
    view.canDiscard = true;
    if (view.user_hand().size() == 1) return false;
    view.direct("Click on card to play");
    disable_illegal_cards(view);
    return true;
}

bool may_play(TableView& view, PlayingCard card) {
    return view.canDiscard && Common::contains(view.user_hand(), card) &&
           view.card(card).isenabled();
}

void throw_into_trick(TableView& view, PlayingCard card) {
    view.canDiscard = false;
    throw_card(view.table, card);
    play_throw_sound(view);
    Move_Card(view, card, *view.objects.TrickArea, get_trick_target(view, view.table.turn),
              kToTable);
}

Routine tidy_hand(TableView& view) {
    const double pause = view.online() ? 0.5 : 0.4;
    co_await wait(pause);
    reenable_cards(view);
    size_objects(view);
}

int announce_trick(TableView& view) {
    const int winner = who_won_trick(view.table);
    view.direct(view.tell(winner, "take the trick", "takes the trick"));
    view.log_info(winner, " took the trick.", view.table.trickcards);
    return winner;
}

Routine take_trick(TableView& view, int winner) {
    return fly_to_winner(view, view.table.trickcards, winner);
}

Task<int> take_the_rest(TableView& view, int player_turn) {
    TableState& table = view.table;
    move_directions_up(view);
    view.direct(view.tell(player_turn, "take the rest", "takes the rest"));
    view.log_info(player_turn, " took the rest...");
    for (const Seat& seat : table.seats) {
        for (const PlayingCard card : seat.hand) view.card(card).SetFaceUp();
    }
    co_await wait_for_tap(view, 12, 0.2);
    co_await wait(0.2);

    // The hands are emptied first, so that a layout does not fetch their cards back.
    const int points = claim_points(table);
    CardList rest;
    for (Seat& seat : table.seats) {
        rest.insert(rest.end(), seat.hand.begin(), seat.hand.end());
        seat.hand.clear();
    }
    std::erase_if(table.cardsinplay,
                  [&](PlayingCard card) { return Common::contains(rest, card); });
    auto flight = fly_to_winner(view, rest, player_turn);
    co_await flight;

    table.seat(player_turn).trickpoints += points;
    size_objects(view);
    show_points(view);
    co_return points;
}

HandResult end_hand(TableView& view) {
    // Online above the chat lines.
    place_result_directions(view,
                            view.online() ? DirectionsAt{-35, -90} : DirectionsAt{-100, -135});
    const int bidder = view.table.high_bidder;
    const HandResult result = score_hand(view.table);
    const std::string_view verdict = result.made_bid ? "made the bid" : "didn't make the bid";
    view.direct(view.tell(bidder, verdict, verdict));
    const ResultWords& words = kResultWords.at(view.online() ? 0 : bidder - 1);
    view.log_info(bidder, result.made_bid ? words.made : words.missed);
    view.log.add_game_log_line();
    show_points(view);
    return result;
}

Routine wait_after_hand(TableView& view) {
    return wait_for_tap(view, view.online() ? 20 : 12, 0.25);
}

}  // namespace tresk
