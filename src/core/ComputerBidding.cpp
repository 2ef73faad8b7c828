/*
 * Values a hand and turns that value into bids for the computer seats. `set_computer_bids` has to
 * run first: it stores a lowest and a highest bid for each of those seats and resets the bidding.
 * After that `computer_bid` only compares the stored limits with the current bid. The value adds
 * expected melds and trick points, then a bonus for aggression and part of what the widow may
 * bring.
 */
#include "core/ComputerBidding.h"

#include <algorithm>

#include "core/CardCounts.h"
#include "core/FindFirst.h"
#include "core/MeldTallyClass.h"

namespace tresk {
namespace {

constexpr int kHighestOpeningBid = 35;
// A hope for the widow never carries a bid beyond these.
constexpr int kSingleDeckHopeLimit = 36;
constexpr int kDoubleDeckHopeLimit = 85;

// When several suits qualify equally, the earliest here is chosen.
constexpr std::array kSuitPreference{Suit::Spades, Suit::Diamonds, Suit::Clubs, Suit::Hearts};

// Trick points by the strength of a hand, from 0 up; a stronger hand takes the last.
constexpr std::array kPointsByStrength{0, 1, 2, 3, 4, 6, 10, 12, 15, 15, 18, 18, 20};

// The trumps that should win their trick: the fewer top cards, the more are lost on the way.
int winning_trumps(const CardCounts& counts, Suit trump) {
    const int trumps = counts.in_suit(trump);
    const int aces = counts.of(Rank::Ace, trump);
    const int tens = counts.of(Rank::Ten, trump);
    if (aces == 2 && tens >= 1) return trumps;
    if (aces == 1 && (tens == 1 || tens == 2)) return trumps - 1;
    if ((aces == 1 && tens == 0) || (aces == 0 && tens == 2)) return trumps - 2;
    if (aces == 0 && tens == 1 && trumps >= 4) return trumps - 3;
    return std::max(trumps - 4, 0);
}

// The setting is a choice, not a scale: offline, 1 adds nothing, 3 adds 1 and any other value adds
// 4. The seat matters only for setting 2 in the other kinds of table.
int aggression_bonus(int agression, int seat, TableKind kind) {
    constexpr int kUsualBonus = 4;
    if (kind == TableKind::Offline) {
        if (agression == 1) return 0;
        return agression == 3 ? 1 : kUsualBonus;
    }
    if (agression == 1) return 1;
    if (agression == 2) return seat == 2 ? 3 : 2;
    return kUsualBonus;
}

void set_limits(TableState& table, int number, TableKind kind) {
    const HouseRules& rules = table.rules;
    Seat& seat = table.seat(number);
    const int base = MeldTallyClass::preliminary_meld_points(seat.hand, rules.double_deck) +
                     predicted_trick_points(seat.hand);
    const int without_widow = base + get_agressivness(table, number, kind);
    const int hope = MeldTallyClass::predicted_meld_points(seat.hand, seat.character.risk,
                                                           seat.character.skill, table.widow);
    const int hope_limit = rules.double_deck ? kDoubleDeckHopeLimit : kSingleDeckHopeLimit;

    // In a single deck, 30 points and a hope of 12 make 30 + 9 = 39, held to 36. A hand worth 40
    // without the widow keeps its 40, because the outer `max` lets the limit cut only the hope.
    seat.maxbid = std::max(without_widow, std::min(without_widow + hope * 3 / 4, hope_limit));
    // 0 marks a hand that cannot reach the minimum bid. Otherwise the opening bid ignores
    // aggression and widow, is held to 35, and is then raised to the minimum if it is lower.
    seat.minbid = seat.maxbid < rules.min_bid
                      ? 0
                      : std::max(std::min(base, kHighestOpeningBid), rules.min_bid);
}

}  // namespace

void set_computer_bids(TableState& table, TableKind kind) {
    for (const int seat : kSeats) {
        if (seat != kUserSeat) set_limits(table, seat, kind);
        table.seat(seat).player_passed = false;
    }
    table.high_bidder = 0;
    // Starting one step low makes a plain raise in `computer_bid` land exactly on the minimum.
    table.current_bid = table.rules.min_bid - table.rules.bid_increment;
}

std::optional<int> computer_bid(const TableState& table, int seat) {
    const Seat& limits = table.seat(seat);
    // A seat goes straight to its opening bid while the bidding is below it. The second condition
    // keeps the 0 of a weak hand from being called.
    if (table.current_bid < limits.minbid && limits.minbid >= table.rules.min_bid) {
        return limits.minbid;
    }
    if (table.current_bid < limits.maxbid) return table.current_bid + table.rules.bid_increment;
    return std::nullopt;
}

int get_agressivness(const TableState& table, int seat, TableKind kind) {
    const int bonus = aggression_bonus(table.seat(seat).character.agression, seat, kind);
    return table.rules.double_deck ? 2 * bonus : bonus;
}

int predicted_trick_points(const CardList& hand) {
    const CardCounts counts(hand);
    const Suit trump = likely_trump(hand);
    const int other_aces = how_many_in_hand(hand, Rank::Ace) - counts.of(Rank::Ace, trump);
    // Two aces outside trump and 4 winning trumps give 2 + 4 + 3 = 9, which is 15 points. The
    // added 3 also keeps the index from going below zero when `winning_trumps` gives -1.
    const int strength = other_aces + winning_trumps(counts, trump) + 3;
    return kPointsByStrength[std::min<int>(strength, kPointsByStrength.size() - 1)];
}

Suit likely_trump(const CardList& hand) {
    const CardCounts counts(hand);
    const auto has_run = [&](Suit suit) { return counts.runs(suit) > 0; };
    const auto longest = [&](Suit suit) { return counts.is_longest(suit); };
    const auto with_ace = [&](Suit suit) { return longest(suit) && counts.has(Rank::Ace, suit); };
    const auto near_run = [&](Suit suit) { return with_ace(suit) && counts.run_parts(suit) >= 4; };

    // A run decides only when exactly one suit has it, so the search cannot come back empty. With
    // none or several, length and aces decide.
    if (std::ranges::count_if(kSuits, has_run) == 1) return *find_first(kSuits, has_run);
    if (const auto suit = find_first(kSuitPreference, near_run)) return *suit;
    if (const auto suit = find_first(kSuitPreference, with_ace)) return *suit;
    // Some suit always has the greatest length, so this last search finds one.
    return *find_first(kSuitPreference, longest);
}

int how_many_in_hand(const CardList& hand, Rank value) {
    return std::ranges::count(hand, value, &PlayingCard::value);
}

}  // namespace tresk
