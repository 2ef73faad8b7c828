/*
 * Shuffles a deck and works out a deal as a value of its own, which apply_deal then copies to the
 * table. Cards are taken from a copy of the deck, so the caller's deck stays whole.
 */
#include "core/Deal.h"

#include "platform/Random.h"

namespace tresk {
namespace {

constexpr int kShufflePasses = 2;
constexpr int kRounds = 5;

void deal_packet(CardList& deck, int count, CardList& receiver) {
    for (; count > 0 && !deck.empty(); --count) {
        receiver.push_back(deck.back());
        deck.pop_back();
    }
}

}  // namespace

void Shuffle(CardList& deck, Random& random) {
    const int size = std::ssize(deck);
    for (int pass = 0; pass < kShufflePasses; ++pass) {
        for (int i = 0; i < size; ++i) std::swap(deck[i], deck[random.range(0, size)]);
    }
}

Deal work_out_deal(const CardList& deck, int dealer, bool double_deck) {
    const HouseRules rules{.double_deck = double_deck};
    // Three cards at a time from the deck of 48, five from that of 80.
    const int packet = rules.hand_size() / kRounds;
    CardList undealt = deck;
    Deal deal;
    // A dealer who is no seat counts as the last one.
    int seat = is_seat(dealer) ? dealer : kSeatCount;
    const auto deal_to_next_seat = [&] {
        seat = next_turn(seat);
        deal_packet(undealt, packet, deal.hands[seat - 1]);
    };
    for (int round = 0; round < kRounds; ++round) {
        deal_to_next_seat();
        deal_to_next_seat();
        if (double_deck) deal_packet(undealt, 1, deal.widow);
        deal_to_next_seat();
    }
    // The single deck has 48 - 45 = 3 cards left here; the double deck has none, as its widow got
    // one each round.
    deal_packet(undealt, std::ssize(undealt), deal.widow);
    return deal;
}

void apply_deal(TableState& table, const Deal& deal) {
    for (const int seat : kSeats) table.seat(seat).hand = deal.hand(seat);
    table.widow = deal.widow;
    table.Deck.clear();
}

}  // namespace tresk
