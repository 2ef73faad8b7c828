/*
 * Plays out a deal as a timed script: announce_deal marks the dealer and sets `deal_turn`, then
 * deal_packets walks through beats, which may sound, deal a packet or a widow card, and wait. The
 * whole deal is worked out from `Deck` beforehand, because the cards dealt are erased from it.
 * Packets run as routines of their own beside the main one, and `dealing` stays true until the
 * last flight has landed.
 */
#include "table/Dealing.h"

#include <array>
#include <span>

#include "core/Deal.h"
#include "table/Flights.h"
#include "table/Indicators.h"
#include "table/TableLayout.h"

namespace tresk {
namespace {

enum class Move { Packet, Widow, Pause };

// Its sound plays first; then the deal waits its animation steps.
struct Beat {
    Move move;
    int steps;
    std::optional<Sound> sound;
};

constexpr Beat packet(std::optional<Sound> sound = {}) {
    return {Move::Packet, 13, sound};
}
constexpr Beat widow(int steps, std::optional<Sound> sound = {}) {
    return {Move::Widow, steps, sound};
}
constexpr Beat pause(int steps, std::optional<Sound> sound = {}) {
    return {Move::Pause, steps, sound};
}

using enum Sound;

// clang-format off
constexpr std::array kSingleDeckBeats{
    packet(Deal1), packet(Deal2), packet(Deal3), packet(Deal4), pause(1),
    packet(Deal1), packet(Deal2), packet(Deal3), packet(Deal4), pause(1),
    packet(Deal1), packet(Deal3), packet(Deal2), packet(Deal4), pause(1),
    packet(Deal1), packet(Deal2), packet(Deal1), pause(6),
    widow(20), widow(20), widow(20),
};
// Both scripts hold 15 packets, five for each of the three seats. One more or less would leave a
// hand incomplete and `turn` away from the dealer.
constexpr std::array kDoubleDeckBeats{
    packet(Deal1), packet(Deal2),                  widow(16),        packet(Deal3),
    packet(),      pause(1, Deal4), packet(),      widow(16, Deal1), packet(),
    packet(Deal2), packet(Deal3), pause(1, Deal4), widow(16),        packet(),
    packet(Deal1), packet(Deal2),                  widow(16, Deal3), packet(), pause(1, Deal4),
    packet(),      packet(Deal1),                  widow(16, Deal2), packet(), pause(0, Deal1),
};
// clang-format on

constexpr int kPacketsPerSeat = 5;

// Nothing is left when contradictory messages of the service have filled the hand meanwhile.
std::optional<PlayingCard> next_card(const CardList& expected, const CardList& held) {
    if (held.size() >= expected.size()) return std::nullopt;
    return expected[held.size()];
}

// Deals a fifth of a hand, one card per step: a hand of 15 gives 3 cards, so the hand size must
// divide by five. `expected` is a copy because the routine goes on after the call that started it.
Routine deal_packet(TableView& view, int seat, CardList expected) {
    for (int i = 0; i < view.table.rules.hand_size() / kPacketsPerSeat; ++i) {
        // Deal_Card appends to the hand at once, so the hand's size is the next index even while
        // earlier cards still fly.
        if (const auto card = next_card(expected, view.table.seat(seat).hand))
            Deal_Card(view, *card, seat);
        co_await view.steps(1);
    }
}

}  // namespace

void announce_deal(TableView& view, int dealer) {
    view.dealing = true;
    view.canSelect = false;
    view.direct(view.get_turn_name(dealer) + " Deal");
    place_deck(view, dealer);
    // Must precede the highlight, which reads `turn`.
    view.table.turn = view.table.deal_turn = dealer;
    highlight_player_turn(view);
}

Routine deal_packets(TableView& view) {
    TableState& table = view.table;
    const Deal expected = work_out_deal(table.Deck, table.deal_turn, table.rules.double_deck);
    std::span<const Beat> beats = kSingleDeckBeats;
    if (table.rules.double_deck) beats = kDoubleDeckBeats;
    for (const Beat& beat : beats) {
        if (beat.sound) view.sounds.play(*beat.sound);
        const auto for_widow = next_card(expected.widow, table.widow);
        // Without a card left for the widow, the beat keeps its sound and its wait, so the rhythm
        // does not change.
        if (beat.move == Move::Widow && for_widow) Deal_Widow(view, *for_widow);
        if (beat.move == Move::Packet) {
            // Advancing first means that the dealer gets the last packet of each round.
            table.turn = next_turn(table.turn);
            view.scene.start(deal_packet(view, table.turn, expected.hand(table.turn)));
        }
        co_await view.steps(beat.steps);
    }
    co_await flights_landed(view, 0.2);
    view.dealing = false;
    view.state = kDealt;
}

// Looks before each wait, so pictures already there cost no time. Otherwise 10 tries with a period
// of 0.5 end after 5 seconds, and the caller is not told which it was.
Routine wait_for_pictures(std::function<bool()> arrived, int tries, double period) {
    for (; tries > 0 && !arrived(); --tries) co_await wait(period);
}

}  // namespace tresk
