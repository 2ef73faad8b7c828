#include <algorithm>

#include "core/Common.h"
#include "offline/HandFlow.h"
#include "table/Indicators.h"

namespace tresk {
namespace {

int smallest_raise(const TableState& table) {
    return table.current_bid + table.rules.bid_increment;
}

int shown_bid(const TableView& view) {
    return Common::parse_int(view.objects.BidWidget->child("Bid_Text").text->text).value_or(0);
}

void show_bid(const TableView& view, int bid) {
    set_text(view.objects.BidWidget->child("Bid_Text"), std::to_string(bid));
}

void Plus_Button(TableView& view) {
    view.sounds.button();
    const int highest = view.table.rules.double_deck ? 300 : 150;
    if (shown_bid(view) < highest) show_bid(view, shown_bid(view) + view.table.rules.bid_increment);
}

void Minus_Button(TableView& view) {
    view.sounds.button();
    if (smallest_raise(view.table) < shown_bid(view))
        show_bid(view, shown_bid(view) - view.table.rules.bid_increment);
}

}  // namespace

void bind_bid_widget(TableView& view, std::function<void(int)> bid, Action pass) {
    const Node& widget = *view.objects.BidWidget;
    on_click(widget.child("Plus_Button"), [&view] { Plus_Button(view); });
    on_click(widget.child("Minus_Button"), [&view] { Minus_Button(view); });
    on_click(widget.child("Bid_Button"), [&view, bid = std::move(bid)] { bid(shown_bid(view)); });
    on_click(widget.child("Player_Pass"), std::move(pass));
}

void show_bid_widget(TableView& view) {
    view.objects.BidWidget->active = true;
    show_bid(view, smallest_raise(view.table));
    for (const SeatObjects& seat : view.objects.seats) {
        if (seat.BidAvatar) seat.BidAvatar->image->picture = seat.Avatar->image->picture;
    }
}

void hide_bid_widget(TableView& view) {
    view.direct("");
    view.objects.BidWidget->active = false;
}

void show_bidding_turn(TableView& view) {
    view.direct(view.get_turn_name(view.table.turn) + " Bid...");
    highlight_player_turn(view);
}

void record_bid(TableState& table, int seat, int bid) {
    table.current_bid = bid;
    table.high_bidder = seat;
    table.seat(seat).player_bid = true;
}

void announce_bid(TableView& view, int seat) {
    view.log_info(seat, " bid " + std::to_string(view.table.current_bid) + ".");
    update_bid(view, seat, view.table.current_bid);
}

void announce_pass(TableView& view, int seat) {
    view.sounds.play(Sound::Tap);
    view.log_info(seat, " passed.");
    update_passed(view, seat);
}

void end_bidding(TableView& view) {
    TableState& table = view.table;
    table.current_bid = std::max(table.current_bid, table.rules.min_bid);
    table.turn = table.high_bidder;
    view.direct(view.tell(table.turn, "win the bidding...", "wins the bidding..."));
    update_bid(view, table.turn, table.current_bid);
    highlight_player_turn(view);
    view.log_info(table.turn, " won the bidding.");
}

}  // namespace tresk
