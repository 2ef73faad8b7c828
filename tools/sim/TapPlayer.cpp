/*
 * Reads from the table view what the user is being asked, and answers with taps on the widgets and
 * cards. prompt_of() does the reading, answer_prompt() turns a decision of Moves into taps, and
 * the two loops at the end repeat this while the world runs. A failed tap is reported as false,
 * and the caller decides whether to try again.
 */
#include "sim/TapPlayer.h"

#include <algorithm>

#include "core/Common.h"

namespace tresk {
namespace {

bool call(HeadlessApp& app, const TableView& view, std::optional<int> bid) {
    const Node& widget = *view.objects.BidWidget;
    if (!bid) return app.try_tap(widget.child("Player_Pass"));
    const auto shown = [&] { return Common::parse_int(widget.child("Bid_Text").text->text); };
    // With 50 shown and 60 wanted, plus is tapped until 60 shows. A tap that leaves the number as
    // it was ends the attempt, or the loop would never end.
    for (auto number = shown(); number != bid; number = shown()) {
        if (!app.try_tap(widget.child(number < bid ? "Plus_Button" : "Minus_Button")) ||
            shown() == number)
            return false;
    }
    return app.try_tap(widget.child("Bid_Button"));
}

bool bury_cards(HeadlessApp& app, TableView& view, const CardList& wanted) {
    const auto tap = [&](PlayingCard card) { return app.try_tap(view.card(card).node()); };
    // A copy, since the taps change the selection while it is being walked. Cards left selected by
    // an earlier attempt are tapped off first, so a retry starts clean.
    const CardList selected = view.table.selected_cards;
    return std::ranges::all_of(selected, tap) && std::ranges::all_of(wanted, tap) &&
           app.try_tap(*view.objects.PassCardsButton);
}

}  // namespace

Prompt prompt_of(const TableView& view) {
    const TableScene& objects = view.objects;
    if (objects.BidWidget->active) return Prompt::Bid;
    if (view.canSelect) return Prompt::Bury;
    if (objects.TrumpWidget->active) return Prompt::Trump;
    if (view.canDiscard) return Prompt::Card;
    if (!view.waiting && !view.meld_waiting) return Prompt::None;
    return objects.MeldWidget->active ? Prompt::Melds : Prompt::Continue;
}

bool answer_prompt(HeadlessApp& app, TableView& view, const Moves& moves) {
    const TableState& table = view.table;
    switch (prompt_of(view)) {
        case Prompt::Bid:
            return call(app, view, moves.bid(table));
        case Prompt::Bury:
            return bury_cards(app, view, moves.burial(table));
        case Prompt::Trump:
            return app.try_tap(
                view.objects.TrumpWidget->child(Common::suit_name(moves.trump(table)) + "Button"));
        case Prompt::Melds:
            return app.try_tap(view.objects.MeldWidget->child("DismissButton"));
        case Prompt::Card:
            return app.try_tap(view.card(moves.card(table)).node());
        case Prompt::Continue:
            // Aimed at a point and not at a node, so there is no result to pass on and this counts
            // as answered.
            app.tap_at({app.window_size().x / 2, 1});
            break;
        case Prompt::None:
            break;
    }
    return true;
}

bool play_until(World& world, HeadlessApp& app, TableView& view,
                const std::function<bool()>& reached) {
    const auto stop = [&] { return reached() || prompt_of(view) != Prompt::None; };
    while (world.run_until(stop) && !reached()) {
        // Gives up at the first covered tap, where Party::play_until() waits and tries again.
        if (!answer_prompt(app, view, Moves(1))) return false;
    }
    return reached();
}

void win_the_bidding(World& world, HeadlessApp& app, TableView& view) {
    const auto asked = [&] { return prompt_of(view) != Prompt::None; };
    while (world.run_until(asked) && !view.canSelect) app.tap("Bid_Button");
}

}  // namespace tresk
