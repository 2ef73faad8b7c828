#include <algorithm>

#include "core/Common.h"
#include "core/ComputerBurying.h"
#include "core/FindFirst.h"
#include "core/MeldTallyClass.h"
#include "offline/HandFlow.h"
#include "table/CardPlacement.h"
#include "table/Flights.h"
#include "table/Indicators.h"
#include "table/TableLayout.h"

namespace tresk {
namespace {

Routine pickup_widow(TableView& view) {
    TableState& table = view.table;
    const int bidder = table.high_bidder;
    view.trace("Picking up widow...");
    view.trace("High Bidder " + std::to_string(bidder));
    while (!table.widow.empty()) {
        const PlayingCard card = table.widow.front();
        const Vec2 target = get_player_deal_target(view, bidder);
        if (bidder != kUserSeat) view.card(card).SetFaceDown();
        std::erase(table.widow, card);
        table.bidder().hand.push_back(card);
        view.sounds.play(Sound::Deal1);
        Move_Card(view, card, *view.objects.seat(bidder).CardsArea, target, bidder);
        co_await wait(0.5);
    }
    // The widow takes its place in the sorted hand, and taps count once the hand has stood
    // still: a tap aimed before the sort would choose another card.
    if (bidder == kUserSeat) size_objects(view);
    co_await wait(0.25);
}

void prompt_for_burying(TableView& view) {
    const int wanted = view.table.rules.widow_size();
    const bool complete = std::ssize(view.table.selected_cards) == wanted;
    view.objects.PassCardsButton->active = complete;
    view.direct(complete ? "Discard unwanted cards..."
                         : "Select " + std::to_string(wanted) + " cards to discard");
}

void deselect(TableView& view, PlayingCard card) {
    std::erase(view.table.selected_cards, card);
    view.card(card).returnHand();
    view.card(card).unHighlight();
}

void bury_card(TableView& view, PlayingCard card, int destination) {
    bury(view.table, {card});
    view.sounds.play(Sound::Discard4);
    Move_Card(view, card, *view.objects.WidowArea, {}, destination);
}

void clear_buried_cards(TableView& view) {
    view.hide_cards(view.table.selected_cards);
    view.table.selected_cards.clear();
    size_objects(view);
}

Node& suit_button(const TableView& view, Suit suit) {
    return view.objects.TrumpWidget->child(Common::suit_name(suit) + "Button");
}

}  // namespace

Routine reveal_widow(TableView& view) {
    for (const PlayingCard card : view.table.widow) view.card(card).SetFaceUp();
    view.log_info(view.table.high_bidder, " picked up the widow.", view.table.widow);
    co_await view.steps(72);  // long enough for everyone to read the cards
    co_await pickup_widow(view);
}

void player_discard(TableView& view) {
    view.canSelect = true;
    prompt_for_burying(view);
}

void selectDeselect(TableView& view, PlayingCard card) {
    if (!Common::contains(view.user_hand(), card)) return;
    view.sounds.button();
    CardList& selected = view.table.selected_cards;
    if (Common::contains(selected, card)) {
        deselect(view, card);
    } else {
        if (std::ssize(selected) >= view.table.rules.widow_size()) deselect(view, selected.front());
        selected.push_back(card);
        view.card(card).RaiseUp();
        view.card(card).Highlight();
    }
    prompt_for_burying(view);
}

Routine DiscardCard(TableView& view) {
    view.canSelect = false;
    view.objects.PassCardsButton->active = false;
    const CardList buried = view.table.selected_cards;
    for (const PlayingCard card : buried) {
        view.card(card).unHighlight();
        bury_card(view, card, kToTable);
        co_await wait(0.22);
        view.card(card).SetFaceDown();
        co_await wait(0.32);
    }
    clear_buried_cards(view);
    co_await wait(0.7);
}

Routine OpponentDiscardCards(TableView& view) {
    view.canSelect = false;
    const CardList buried = view.table.selected_cards;
    for (const PlayingCard card : buried) {
        bury_card(view, card, kToBuriedByOther);
        co_await wait(0.45);
    }
    clear_buried_cards(view);
    co_await wait(0.45);
}

void bind_trump_widget(TableView& view, const std::function<void(Suit)>& choose) {
    for (const Suit suit : kSuits)
        on_click(suit_button(view, suit), [choose, suit] { choose(suit); });
}

void show_trump_widget(TableView& view) {
    view.objects.TrumpWidget->active = true;
    view.direct("Choose Trump Suit");
    const auto has_marriage = [&](Suit suit) {
        return MeldTallyClass::has_suit_marraige(view.user_hand(), suit);
    };
    const bool restricted =
        view.table.rules.trump_marriage && std::ranges::any_of(kSuits, has_marriage);
    for (const Suit suit : kSuits)
        suit_button(view, suit).button->interactable = !restricted || has_marriage(suit);
}

Suit trump_for_the_user(const TableView& view) {
    const auto may_press = [&](Suit suit) { return suit_button(view, suit).button->interactable; };
    const Suit chosen = choose_trump(view.table.seat(kUserSeat).hand);
    return may_press(chosen) ? chosen : find_first(kSuits, may_press).value_or(chosen);
}

void Set_Trump(TableView& view, Suit thetrump) {
    view.table.trump = thetrump;
    set_trump_icon(view);
    size_objects(view);
    const int bidder = view.table.high_bidder;
    const std::string news = " set trump to " + Common::suit_name(thetrump);
    view.log_info(bidder, news + ".");
    if (bidder == kUserSeat) {
        view.objects.TrumpWidget->active = false;
        view.sounds.button();
    } else if (view.online()) {
        view.direct(view.get_log_name(bidder) + news + "...");
    }
}

}  // namespace tresk
