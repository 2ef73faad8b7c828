/*
 * Holds the state of a table on screen and the routines that bring it back to a known start.
 * stack_deck makes the card objects when the deck's size calls for it and piles them up, while
 * reset_widgets clears flags, texts and widgets before a hand. update runs once a frame, turns
 * taps into the end of `waiting`, and lays the table out again when the window's shape changes.
 */
#include "table/TableView.h"

#include "core/Pictures.h"
#include "table/Indicators.h"
#include "table/TableLayout.h"

namespace tresk {

TableView::TableView(Scene& owner, TableState& shown, TableKind table_kind,
                     const std::vector<TopMenu::Entry>& menu_entries)
    : scene(owner),
      table(shown),
      kind(table_kind),
      sounds(owner, Sounds::OnWhen::NotZero),
      objects(owner),
      log(owner, shown, table_kind),
      menu(owner.add_component<TopMenu>(owner, menu_entries)) {
    menu.ads_on = true;  // leaving a table is the controller's business
    // Leaves the bare icon as the menu button, centred and 42 units wide.
    menu.button().shape.reset();
    menu.button().child("Image").anchor(kCentre, {}).set_size({42, 42});
}

std::string TableView::get_turn_name(int seat) const {
    return seat == kUserSeat ? "Your" : get_log_name(seat) + "'s";
}

// Puts in the space itself: tell(seat, "pass", "passes") gives "You pass" for the user.
std::string TableView::tell(int seat, std::string_view of_user, std::string_view of_other) const {
    if (seat == kUserSeat) return "You " + std::string(of_user);
    return get_log_name(seat) + " " + std::string(of_other);
}

// The deed is joined to the name as it is, so unlike the verbs of `tell` it must bring its own
// leading space.
void TableView::log_info(int seat, std::string_view deed, const CardList& shown_cards,
                         Trump trump) {
    log.log_info(seat, picture_of(seat), get_log_name(seat) + std::string(deed), shown_cards,
                 trump);
}

void TableView::trace(std::string_view line) const {
    if (!online()) scene.log(line);
}

void TableView::stack_deck() {
    // The online table learns which deck it plays with only from the service.
    if (std::ssize(cards) != table.rules.deck_size()) {
        // A Card only points to its node, so emptying the vector would leave the old nodes in the
        // scene.
        for (const Card& old : cards) old.node().destroy();
        cards = add_deck_table(*objects.DeckArea, table.rules.double_deck,
                               stored_table_look(scene.prefs()));
        for (const Card& each : cards) {
            // Captures `this`, so the view must stay where it is. OnCardClick is looked up at the
            // tap and may be set later, but it must be set before a card can be tapped.
            each.node().button = Button{
                .on_click = [this, which = each.card()] { OnCardClick(which); }, .feedback = false};
        }
    }
    // The deck area may have been moved and scaled since the last hand, so it is put back before
    // cards are placed in it.
    objects.DeckArea->move_into(*objects.MainCanvas);
    objects.DeckArea->set_scale(1).set_local_position({});
    // Cards that are not in `Deck` stay hidden, since the loop below shows only those it piles.
    for (const Card& each : cards) each.node().active = false;

    const float step = table.rules.double_deck || online() ? 0.05f : 0.1f;
    float offset = 0;
    for (const PlayingCard which : table.Deck) {
        Card& piled = card(which);
        // Enable shows the face, so SetFaceDown has to come after it.
        piled.Enable();
        piled.SetFaceDown();
        piled.unHighlight();
        Node& node = piled.node();
        node.move_into(*objects.DeckArea);
        // With a step of 0.05 the third card lies at (-0.1, 0.1).
        node.set_scale(metrics.card_scale).set_local_position({-offset, offset});
        node.z = -offset;
        node.active = true;
        offset += step;
    }
}

void TableView::hide_cards(const CardList& hidden) {
    for (const PlayingCard which : hidden) card(which).node().active = false;
}

void TableView::reset_widgets() {
    state = kBeforeDeal;
    // Must be cleared before size_objects runs below, or the directions would stay where the last
    // result was read.
    result_at.reset();
    menu.close();
    canSelect = canDiscard = waiting = meld_waiting = false;
    direct("");
    set_text(*objects.SubDirections, "");
    for (Node* widget :
         {objects.PassCardsButton, objects.BidWidget, objects.TrumpWidget, objects.MeldWidget}) {
        widget->active = false;
    }
    for (SeatObjects& seat : objects.seats) {
        if (seat.BidText) set_text(*seat.BidText, "");
    }
    show_plain_names(*this);
    show_points(*this);
    size_objects(*this);
}

bool TableView::update() {
    // While the meld widget is open a tap does not end the wait.
    if (waiting && scene.touch_count() > 0 && !objects.MeldWidget->active) waiting = false;
    // `aspect` starts at 0, so the first frame lays the table out even if nothing has done so
    // before.
    if (aspect != scene.aspect()) size_objects(*this);
    return scene.back_pressed();
}

}  // namespace tresk
