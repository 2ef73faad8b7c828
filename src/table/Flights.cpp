/*
 * Flies cards between areas and deals them out of `Deck`. The public functions describe a Flight,
 * fly() carries it out over many animation steps, and `cards_moving` is the count by which
 * flights_landed knows that all are down. Dealt cards change their lists at the start of the
 * flight, so the table's state runs ahead of the picture.
 */
#include "table/Flights.h"

#include "table/CardPlacement.h"

namespace tresk {
namespace {

struct Flight {
    Node* area;
    Vec2 target;
    int moves;
    int steps_per_move;
    int steps_after;
    std::optional<float> scale;  // on arrival
    bool scales_on_the_way = true;
    bool face_up = false;  // on arrival
    float lift = 0;        // of z, in each of the first `rising_moves`; the others lower it
    int rising_moves = 0;
};

constexpr int kDealMoves = 11;

// The moves cover all but one share of the way; the arrival covers the last.
Routine fly(TableView& view, Card& card, Flight flight) {
    Node& node = card.node();
    // Comes before the rate is worked out, since the target is given in the coordinates of the new
    // area.
    node.move_into(*flight.area);
    node.layer = Layer::Flying;
    ++view.cards_moving;
    const auto moves = static_cast<float>(flight.moves);
    // Over 600 units in 5 moves the rate is 100: the loop ends at 500 and the landing sets 600.
    const Vec2 rate = (flight.target - node.local_position()) / (moves + 1);
    // Fixed at the start: from scale 1 to 0.2 in 5 moves it is -0.16 a move. `moves` must not be
    // zero.
    const float growth =
        flight.scale && flight.scales_on_the_way ? (*flight.scale - node.scale.x) / moves : 0;
    for (int t = 0; t < flight.moves; ++t) {
        node.set_scale(node.scale.x + growth).set_local_position(node.local_position() + rate);
        // A layout in mid-flight may have made the card small already.
        if (node.scale.x < kOpponentCardScale) node.set_scale(kOpponentCardScale);
        // Rise and fall need not cancel out: a lift of 25 with 3 rising moves of 5 ends at 75 - 50
        // = 25, and the landing resets z to 0.
        node.z += t < flight.rising_moves ? flight.lift : -flight.lift;
        co_await view.steps(flight.steps_per_move);
    }
    if (flight.scale) node.set_scale(*flight.scale);
    if (flight.face_up) card.SetFaceUp();
    node.set_local_position(flight.target).z = 0;
    node.layer = Layer::Base;
    co_await view.steps(flight.steps_after);
    --view.cards_moving;
}

// `flight` may be a temporary, as in Deal_Widow; fly() takes its own copy, which lasts as long as
// the routine.
void deal(TableView& view, PlayingCard card, CardList& receiver, const Flight& flight) {
    view.scene.start(fly(view, view.card(card), flight));
    std::erase(view.table.Deck, card);
    receiver.push_back(card);
}

Routine widow_sound(TableView& view) {
    co_await view.steps(5);
    // The card just dealt is already counted, so the first sounds Deal3 and the second Deal4.
    view.sounds.play(view.table.widow.size() % 2 == 0 ? Sound::Deal4 : Sound::Deal3);
}

}  // namespace

// Moves the picture only; unlike deal(), it leaves the card lists to the caller. Cards for the
// table or the user land face up, the others as they were.
void Move_Card(TableView& view, PlayingCard card, Node& target_area, Vec2 target, int to_player) {
    Flight flight{&target_area, target, 5, 2, view.online() ? 2 : 1, kOpponentCardScale};
    flight.face_up = to_player == kToTable || to_player == kUserSeat;
    // For seat 2 the card keeps its size in the air and takes the small scale on landing.
    flight.scales_on_the_way = to_player != 2;
    if (to_player == kToBuriedByOther) view.trace("Moving to widow to discard");
    if (to_player <= kToTable) flight.scale = view.metrics.card_scale;
    if (to_player == kUserSeat) {
        flight.scale = player_card_scale(view);
        flight.lift = 25;
        flight.rising_moves = 3;
    }
    view.scene.start(fly(view, view.card(card), flight));
}

void Deal_Card(TableView& view, PlayingCard card, int seat) {
    Flight flight{view.objects.seat(seat).CardsArea, get_player_deal_target(view, seat), kDealMoves,
                  1, 1};
    if (seat == kUserSeat) {
        flight.face_up = true;
        flight.lift = 5;
        flight.rising_moves = 7;
    } else {
        flight.scale = kOpponentCardScale;
    }
    deal(view, card, view.table.seat(seat).hand, flight);
}

void Deal_Widow(TableView& view, PlayingCard card) {
    // Taken before deal() appends the card, so the size is still the index of the new one.
    const Vec2 target = get_widow_target(view, view.table.widow.size());
    deal(view, card, view.table.widow,
         {view.objects.WidowArea, target, kDealMoves, 1, 1, {}, false, false, 5, 7});
    view.scene.start(widow_sound(view));
}

Routine flights_landed(TableView& view, double period) {
    while (view.cards_moving > 0) co_await wait(period);
}

}  // namespace tresk
