#include "online/Parity.h"

#include "core/Common.h"
#include "table/Indicators.h"
#include "table/TableLayout.h"

namespace tresk {

void Parity::check_parity() {
    std::string text;
    const auto add = [&](CardList& cards) {
        cards = Common::removeDuplicates(cards);
        text += Common::Card_List_CSV(cards);
    };
    add(session_.table.Deck);
    for (const int seat : kSeats) add(session_.server_seat(seat).hand);
    my_parity = Common::keyed_digest(session_.scene.device().settings.salt, text);
    session_.start(Send_Parity());
}

std::string Parity::field() const {
    return Common::tagged("p", my_parity);
}

Routine Parity::Send_Parity() {
    auto report = requests_.send(
        request::kParity,
        session_.poller() + field() + Common::Get_Bool_Setting_XML("b", session_.im_bot_master));
    co_await report;
    updating_parity = false;
}

Routine Parity::Request_Sync() {
    updating_parity = session_.syncing = true;
    auto fetch = requests_.send(request::kSync, session_.sender());
    const Answer answer = co_await fetch;
    if (answer.status() == 0 && handle_sync(answer)) {
        check_parity();
    } else {
        updating_parity = false;  // so that the barrier asks again
    }
    session_.syncing = false;
}

bool Parity::handle_sync(const Answer& answer) {
    for (const int position : kSeats) {
        const std::string number = std::to_string(position);
        const auto hand = session_.read_cards(answer.text, "hand" + number);
        const auto melds = session_.read_cards(answer.text, "melds" + number);
        if (!hand || !melds) return false;

        Seat& seat = session_.server_seat(position);
        seat.hand = *hand;
        seat.melds = {read_points(answer.text, "meld_points" + number), *melds};
        seat.trickpoints = read_points(answer.text, "trick_points" + number);
    }
    session_.turn_id = answer.number("turn_id");
    if (!session_.read_turn(answer.text, "turn")) return false;

    TableView& view = session_.view;
    view.hide_cards(full_deck(session_.table.rules.double_deck));
    size_objects(view);  // shows the cards that are held
    show_points(view);
    return true;
}

}  // namespace tresk
