/*
 * Makes the choices of a simulated user and draws the settings of a simulated game. whim() hashes
 * the seed with the hand, and bids, burials and cards derive from that number, so asking twice
 * about the same table gives the same answer. The two draw functions consume a Random instead, so
 * their results depend on the order of the calls.
 */
#include "sim/Moves.h"

#include <algorithm>
#include <array>

#include "core/ComputerBidding.h"
#include "core/ComputerBurying.h"
#include "core/MeldTallyClass.h"
#include "core/TrickRules.h"

namespace tresk {
namespace {

// SplitMix64's finaliser.
std::uint64_t mixed(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

}  // namespace

std::uint64_t Moves::whim(const TableState& table, int about) const {
    std::uint64_t sum = seed_;  // a sum, so that the order of the hand plays no part
    // mixed(0) is 0, so without the 1 a card with id 0 would leave no trace in the sum.
    for (const PlayingCard held : table.seat(kUserSeat).hand) sum += mixed(held.id + 1U);
    return mixed(sum + mixed(static_cast<std::uint64_t>(about) + 1000));
}

CardList Moves::in_order_of_whim(const TableState& table, CardList cards) const {
    const std::uint64_t mood = whim(table, 0);
    // mixed() maps different numbers to different numbers, so no two ids tie and the order in
    // which the cards came in does not matter.
    std::ranges::sort(cards, {}, [&](PlayingCard each) { return mixed(mood + each.id); });
    return cards;
}

std::optional<int> Moves::bid(const TableState& table) const {
    const CardList& hand = table.seat(kUserSeat).hand;
    const int worth = MeldTallyClass::preliminary_meld_points(hand, table.rules.double_deck) +
                      predicted_trick_points(hand);
    // This whim holds for the whole bidding on a hand; the one for the raises changes with the
    // current bid. At a bid of 20 in steps of 2 the user says 22 or, in about one case of four,
    // 26, which a limit of 25 turns into a pass.
    const bool reckless = whim(table, 0) % 12 == 0;
    const int limit = std::min(worth + (reckless ? 25 : 0), 100);
    const int raises = whim(table, table.current_bid) % 4 == 0 ? 3 : 1;
    const int bid = table.current_bid + raises * table.rules.bid_increment;
    return bid <= limit ? std::optional(bid) : std::nullopt;
}

CardList Moves::burial(const TableState& table) const {
    CardList cards = in_order_of_whim(table, table.seat(kUserSeat).hand);
    cards.resize(table.rules.widow_size());
    return cards;
}

Suit Moves::trump(const TableState& table) const {
    const CardList& hand = table.seat(kUserSeat).hand;
    for (const Suit suit : kSuits) {
        if (table.rules.trump_marriage && MeldTallyClass::has_suit_marraige(hand, suit))
            return suit;
    }
    return choose_trump(hand);
}

PlayingCard Moves::card(const TableState& table) const {
    return in_order_of_whim(table, legal_tricks(table, table.seat(kUserSeat).hand)).front();
}

HouseRules draw_house_rules(Random& random) {
    const auto flag = [&] { return random.range(0, 2) == 1; };
    const bool double_deck = flag();
    const auto one_of = [&](std::array<int, 3> single, std::array<int, 3> twice) {
        return (double_deck ? twice : single).at(random.range(0, 3));
    };
    // Braces evaluate their initialisers from left to right, so a seed gives the same rules again.
    return {.double_deck = double_deck,
            .min_bid = one_of({15, 20, 25}, {25, 35, 50}),
            .bid_increment = one_of({1, 2, 3}, {1, 2, 5}),
            .points_to_win = one_of({100, 150, 200}, {250, 500, 1000}),
            .must_throw_higher = random.range(0, 3),
            .min_trick_points = one_of({0, 1, 2}, {0, 2, 20}),
            .trump_marriage = flag(),
            .which_winner = random.range(0, 2),
            .bidtowinOn = flag()};
}

Vec2 draw_window(Random& random) {
    constexpr std::array kAspects{0.40f, 0.51f, 0.58f, 0.8f, 1.2f, 1.375f, 2.4f};
    const int shape = random.range(0, 6);
    const float share = static_cast<float>(random.range(1, 100)) / 100;
    // Seven bounds make six shapes, and a share from 0.01 to 0.99 stays between two of them: shape
    // 0 with a share of 0.5 gives a window of 455 by 1000.
    return {1000 * (kAspects.at(shape) + share * (kAspects.at(shape + 1) - kAspects.at(shape))),
            1000};
}

}  // namespace tresk
