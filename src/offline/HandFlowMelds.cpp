#include "core/Common.h"
#include "core/MeldTallyClass.h"
#include "offline/HandFlow.h"
#include "table/CardPlacement.h"
#include "table/Indicators.h"

namespace tresk {
namespace {

constexpr int kMeldLooks = 20;

double look_period(const TableView& view) {
    return view.online() ? 0.25 : 0.2;
}

float meld_widget_height(std::size_t cards) {
    if (cards == 0) return 400;
    return cards <= 6 ? 475 : cards <= 12 ? 575 : 650;
}

}  // namespace

Routine tally_melds(TableView& view, MeldShow show) {
    TableState& table = view.table;
    for (Seat& seat : table.seats) seat.melds.Reset();
    int number = table.high_bidder;
    for (int shown = 0; shown < kSeatCount; ++shown, number = next_turn(number)) {
        table.turn = number;
        Seat& seat = table.seat(number);
        seat.melds = MeldTallyClass::actual_melds(seat.hand, table.trump, table.rules.double_deck);
        auto showing = show(number);
        co_await showing;
    }
    table.turn = table.trick_starter = table.high_bidder;
    show_points(view);
}

void prepare_meld_widget(TableView& view, int seat) {
    const PlayerMeldClass& melds = view.table.seat(seat).melds;
    Node& widget = *view.objects.MeldWidget;
    set_text(widget.child("MeldText"),
             view.tell(seat, "have ", "has ") + std::to_string(melds.points) + " meld points...");
    widget.set_size({widget.size().x, meld_widget_height(melds.meldcards.size())});
}

Routine display_meld_cards(TableView& view, int seat, Node& widget) {
    const Trump trump = view.table.trump;
    PlayerMeldClass& melds = view.table.seat(seat).melds;
    melds.meldcards = Common::customSort(melds.meldcards, false, trump);
    view.direct("");
    view.log_info(seat, " has " + std::to_string(melds.points) + " meld points.", melds.meldcards,
                  trump);

    widget.active = true;
    widget.child("MeldAvatar/Avatar").image->picture = view.picture_of(seat);
    sort_ui_meld_cards(view, widget.child("MeldWidgetCards"), melds.meldcards);
    widget.child("MeldInfoButton").active = melds.points > 0;
    on_click(widget.child("MeldInfoButton"),
             [&view, cards = melds.meldcards, trump] { view.log.show_meld_detail(cards, trump); });

    bool& open = view.online() ? view.waiting : view.meld_waiting;
    open = true;
    // Hidden at once, so that the next back key goes to what lies below.
    const Action dismiss = [&open, &widget] { open = widget.active = false; };
    on_click(widget.child("DismissButton"), dismiss);
    widget.closer = Closer{dismiss};
    // Offline nobody else is waiting, so the time stands still while the detail is read.
    for (int looks = 0; open && looks < kMeldLooks;) {
        co_await wait(look_period(view));
        if (view.online() || !view.log.meld_detail_open()) ++looks;
    }
    open = widget.active = false;
    update_bar(view);
    co_await wait(look_period(view));
}

Routine surrender(TableView& view, Surrender reason) {
    const int bidder = view.table.high_bidder;
    view.direct(reason == Surrender::CantMakeBid
                    ? view.tell(bidder, "can't make the bid", "can't make the bid")
                    : view.tell(bidder, "don't have a marriage", "doesn't have a marriage"));
    const double reading_time = view.online() ? 3 : 2.75;
    co_await wait(reading_time);
    for (Seat& seat : view.table.seats) view.hide_cards(std::exchange(seat.hand, {}));
    co_await view.steps(8);
    view.table.surrendered = true;
}

}  // namespace tresk
