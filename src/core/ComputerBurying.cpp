/*
 * Chooses trump for a hand and decides which cards the computer buries to get down to its hand
 * size. `opponent_discard` takes the bidder's hand and the trump from the table, so the trump has
 * to be stored there beforehand for its cards to be spared. `cards_to_bury` first tries to empty a
 * short suit, then gives up the weakest card again and again until the size is right.
 */
#include "core/ComputerBurying.h"

#include "core/CardCounts.h"
#include "core/Common.h"
#include "core/FindFirst.h"
#include "core/Scoring.h"
#include "platform/DebugLog.h"

namespace tresk {
namespace {

constexpr std::array kRunPreference{Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs};
constexpr std::array kLengthPreference{Suit::Spades, Suit::Diamonds, Suit::Clubs, Suit::Hearts};
constexpr std::array kVoidPreference{Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades};
constexpr int kLongestVoid = 3;

// What keeps a card out of one pass of the search for the weakest card.
enum Spare : unsigned {
    // One bit for each reason, so that a pass can name several and compare them with a card's
    // reasons in one step.
    kNothing = 0,
    kTrump = 1 << 0,
    kAround = 1 << 1,
    kPinochle = 1 << 2,
    kMarriage = 1 << 3,
    kDoublePinochle = 1 << 4,
};

struct BuryingPass {
    Rank value;
    unsigned spare;
    bool logged = true;
};

// The order is the strategy: the first pass that matches a card decides. Later passes for the same
// rank protect less, so a queen in a plain marriage is spared by the first queen pass but can go
// in the second. No pass takes a trump ten or a trump ace.
constexpr std::array kBuryingPasses{
    BuryingPass{Rank::Nine, kTrump, false},
    BuryingPass{Rank::Jack, kTrump | kAround | kPinochle, false},
    BuryingPass{Rank::Queen, kTrump | kAround | kPinochle | kMarriage},
    BuryingPass{Rank::King, kTrump | kAround | kMarriage},
    BuryingPass{Rank::Ten, kTrump},
    BuryingPass{Rank::Queen, kTrump | kAround | kPinochle},
    BuryingPass{Rank::King, kTrump | kAround},
    BuryingPass{Rank::Ace, kTrump | kAround},
    BuryingPass{Rank::Nine, kNothing},
    BuryingPass{Rank::Jack, kDoublePinochle},
    BuryingPass{Rank::Queen, kDoublePinochle},
    BuryingPass{Rank::King, kNothing},
};

// A card of a double pinochle gets both pinochle bits, so passes that spare only `kDoublePinochle`
// still give up the cards of a single one.
unsigned reasons_to_spare(PlayingCard card, const CardCounts& counts, Trump trump) {
    unsigned reasons = kNothing;
    if (card.suit == trump) reasons |= kTrump;
    if (counts.arounds(card.value) > 0) reasons |= kAround;
    if (counts.marriages(card.suit) > 0) reasons |= kMarriage;
    if (is_pinochle_card(card) && counts.pinochles() >= 1) reasons |= kPinochle;
    if (is_pinochle_card(card) && counts.pinochles() >= 2) reasons |= kDoublePinochle;
    return reasons;
}

bool can_bury_whole(Suit suit, const CardCounts& counts, Trump trump) {
    const bool plain_marriage = suit != trump && counts.marriages(suit) > 0;
    const bool pinochle_suit =
        (suit == Suit::Spades || suit == Suit::Diamonds) && counts.pinochles() > 0;
    return !plain_marriage && !pinochle_suit && !counts.has(Rank::Ace, suit);
}

}  // namespace

// A run counts for more than length: a shorter suit with a run beats a longer one without. Among
// runs, one in a longest suit comes first; without any run, a longest suit with an ace is
// preferred.
Suit choose_trump(const CardList& hand) {
    const CardCounts counts(hand);
    const auto longest = [&](Suit suit) { return counts.is_longest(suit); };
    const auto has_run = [&](Suit suit) { return counts.runs(suit) > 0; };
    const auto long_run = [&](Suit suit) { return longest(suit) && has_run(suit); };
    const auto long_ace = [&](Suit suit) { return longest(suit) && counts.has(Rank::Ace, suit); };

    if (const auto suit = find_first(kRunPreference, long_run)) return *suit;
    if (const auto suit = find_first(kRunPreference, has_run)) return *suit;
    if (const auto suit = find_first(kLengthPreference, long_ace)) return *suit;
    return *find_first(kLengthPreference, longest);
}

CardList create_void(const CardList& hand, Trump trump) {
    const CardCounts counts(hand);
    for (const Rank value : {Rank::Jack, Rank::Queen, Rank::King}) {
        // An around needs its rank in every suit, so emptying any suit would break it. Aces need
        // no check here, since `can_bury_whole` refuses a suit that holds one.
        if (counts.arounds(value) > 0) return {};
    }
    // Longer suits are tried first, so a suit of three is taken before a single card even if the
    // single card's suit is preferred.
    for (int length = kLongestVoid; length > 0; --length) {
        for (const Suit suit : kVoidPreference) {
            if (counts.in_suit(suit) == length && can_bury_whole(suit, counts, trump)) {
                return Common::suit_cards(hand, suit);
            }
        }
    }
    return {};
}

PlayingCard find_weakest_card(const CardList& hand, Trump trump, DebugLog* log) {
    const CardCounts counts(hand);
    for (const BuryingPass& pass : kBuryingPasses) {
        const auto weakest = find_first(hand, [&](PlayingCard card) {
            return card.value == pass.value &&
                   !(reasons_to_spare(card, counts, trump) & pass.spare);
        });
        if (!weakest) continue;
        if (log && pass.logged) log->write("Discarding " + Common::card_name(*weakest));
        return *weakest;
    }
    // Reached when only cards spared by every pass are left, such as trump tens and aces. An empty
    // hand throws here.
    return hand.at(0);
}

// `hand` is a copy that shrinks as cards are taken, so the seat's own hand stays whole until
// `bury`. The weakest card is worked out afresh each time, because losing a card can break a meld
// and end the protection of its other cards.
CardList cards_to_bury(CardList hand, Trump trump, int hand_size, DebugLog* log) {
    CardList buried;
    const auto too_many = [&] { return std::ssize(hand) > hand_size; };
    const auto take = [&](PlayingCard card) {
        std::erase(hand, card);
        buried.push_back(card);
    };
    for (const PlayingCard card : create_void(hand, trump)) {
        // Checked before each card, so the hand never falls below its size: with two cards too
        // many, only two of a suit of three are taken.
        if (too_many()) take(card);
    }
    while (too_many()) take(find_weakest_card(hand, trump, log));
    return buried;
}

void opponent_discard(TableState& table, DebugLog* log) {
    table.selected_cards =
        cards_to_bury(table.bidder().hand, table.trump, table.rules.hand_size(), log);
    bury(table, table.selected_cards);
}

}  // namespace tresk
