/*
 * Redraws seat plates, turn rings, the bid bar and the scoreboard from the table's state. The
 * functions keep no state of their own, so callers change the table first and then call the
 * matching one. Calls and trump share the name plate: a call is added to the name, trump takes
 * room from it, and show_plain_names clears both.
 */
#include "table/Indicators.h"

#include <algorithm>

#include "core/Pictures.h"

namespace tresk {
namespace {

constexpr float kNameMargin = 14;
constexpr float kNameMarginBesideTrump = 40;

// Each call replaces the one before, as the text is built from the name anew. Seats without a
// BidText show it on the plate alone.
void show_call(TableView& view, int seat, const std::string& call) {
    const SeatObjects& objects = view.objects.seat(seat);
    set_text(*objects.PlayerName, view.get_log_name(seat) + " (" + call + ")");
    if (objects.BidText) set_text(*objects.BidText, "(" + call + ")");
}

// The name makes room for the icon, and shrinks if it must.
void show_trump(const SeatObjects& seat, bool shown) {
    seat.Trump->active = shown;
    seat.PlayerName->set_offsets({kNameMargin, 0},
                                 {shown ? -kNameMarginBesideTrump : -kNameMargin, 0});
}

// Compares addresses, so `moving` must point into `objects.seats`. Null matches no seat and sets
// all of them to waiting.
void ring_seats(TableView& view, const SeatObjects* moving) {
    for (const SeatObjects& seat : view.objects.seats) {
        const bool turn = &seat == moving;
        seat.Bar->shape->border = seat.Ring->shape->fill = turn ? theme::kPrimary : theme::kWaiting;
        seat.Disc->shape->fill = turn ? theme::kWaiting : theme::kControl;
    }
}

}  // namespace

void highlight_player_turn(TableView& view) {
    if (view.table.turn == kUserSeat) {
        view.sounds.play(Sound::YourTurn);
        view.log.close_log();
    }
    ring_seats(view, &view.objects.seat(view.table.turn));
}

// The bar disappears only if `state` is already kGameOver; otherwise update_bar draws it again.
void show_no_turn(TableView& view) {
    ring_seats(view, nullptr);
    update_bar(view);
}

// An amount of zero or less leaves the last call standing.
void update_bid(TableView& view, int seat, int bid_amount) {
    if (bid_amount > 0) show_call(view, seat, std::to_string(bid_amount));
}

void update_passed(TableView& view, int seat) {
    show_call(view, seat, "P");
}

// Hides everything first, so nothing stays behind at a seat that is no longer the high bidder. The
// check for a bid below 1 also keeps the division from meeting zero.
void update_bar(TableView& view) {
    for (const SeatObjects& seat : view.objects.seats)
        seat.SubBar->active = seat.MadeBid->active = false;
    const TableState& table = view.table;
    // After the game a plate shows its name alone.
    if (view.state == kGameOver || !is_seat(table.high_bidder) || table.current_bid < 1) return;

    const Seat& bidder = table.bidder();
    const int points = bidder.melds.points + bidder.trickpoints;
    const float fraction =
        std::min(1.0f, static_cast<float>(points) / static_cast<float>(table.current_bid));
    const SeatObjects& objects = view.objects.seat(table.high_bidder);
    // The fill starts as a disc, so that it always fits the bar's round end.
    const float disc = objects.Bar->size().y / objects.Bar->size().x;
    // With a bar of 200 by 40 the disc is 0.2; at 20 points of a bid of 50 the fill ends at 0.2 +
    // 0.8 * 0.4 = 0.52.
    objects.SubBar->anchor_max.x = disc + (1 - disc) * fraction;
    objects.SubBar->active = points > 0;
    // A full bar is not enough: the trick points must reach their own minimum too.
    objects.MadeBid->active =
        points >= table.current_bid && bidder.trickpoints >= table.rules.min_trick_points;
}

void set_trump_icon(TableView& view) {
    const TableState& table = view.table;
    // There is no check here, so `high_bidder` must already be a seat.
    const SeatObjects& bidder = view.objects.seat(table.high_bidder);
    const bool red = table.trump && is_red(*table.trump);
    bidder.Trump->image =
        Image{.picture = suit_picture(table.trump), .tint = red ? theme::kRedText : theme::kText};
    show_trump(bidder, true);
    for (const int seat : kSeats) {
        if (seat != table.high_bidder) show_plain_name(view, seat);
    }
}

void show_plain_name(TableView& view, int seat) {
    const SeatObjects& objects = view.objects.seat(seat);
    set_text(*objects.PlayerName, view.get_log_name(seat));
    // The user's caption on the scoreboard is left as it is.
    if (seat != kUserSeat) set_text(*objects.SC_Name, view.get_log_name(seat));
}

void show_plain_names(TableView& view) {
    for (const int seat : kSeats) {
        show_plain_name(view, seat);
        show_trump(view.objects.seat(seat), false);
    }
}

void show_points(TableView& view) {
    for (const int number : kSeats) {
        const Seat& seat = view.table.seat(number);
        const SeatObjects& cells = view.objects.seat(number);
        set_text(*cells.SC_Meld, std::to_string(seat.melds.points));
        set_text(*cells.SC_Trick, std::to_string(seat.trickpoints));
        set_text(*cells.SC_Score, std::to_string(seat.score));
    }
    // The bar depends on the same points, so it is brought up to date with them.
    update_bar(view);
}

}  // namespace tresk
