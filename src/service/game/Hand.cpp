/*
 * Plays one hand from the shuffle to the score, as a chain of phases from Bidding to Over. A move
 * is refused unless both its phase and its seat are due; otherwise it changes table_, and the move
 * that completes a phase opens the next one itself. A single play can therefore end a trick, begin
 * another and finish the hand.
 */
#include "service/game/Hand.h"

#include <algorithm>

#include "core/Common.h"
#include "core/Deal.h"
#include "core/MeldTallyClass.h"
#include "core/Scoring.h"
#include "core/TrickRules.h"
#include "platform/Random.h"

namespace tresk::service {
namespace {

// Far above any hand's worth; it only keeps the scores from overflowing.
constexpr int kHighestJumpBid = 10'000;

// Every order is equally likely, which two passes of swaps would not give.
void shuffle(CardList& deck, Random& random) {
    for (int left = static_cast<int>(deck.size()); left > 1; --left) {
        std::swap(deck[left - 1], deck[random.range(0, left)]);
    }
}

}  // namespace

Hand::Hand(const HouseRules& rules, const PerSeat<int>& scores, int dealer, Random& random)
    : deck_(full_deck(rules.double_deck)) {
    shuffle(deck_, random);
    table_.rules = rules;
    table_.deal_turn = dealer;
    table_.turn = next_turn(dealer);
    // Starts one step below the minimum, so that the first ordinary raise lands on it: with a
    // minimum of 50 and steps of 5 this is 45.
    table_.current_bid = rules.min_bid - rules.bid_increment;
    for (int seat : kSeats) table_.seat(seat).score = scores[seat];
    apply_deal(table_, work_out_deal(deck_, dealer, rules.double_deck));
    as_dealt_ = table_;
}

bool Hand::bid(int seat, int amount) {
    // A robot opens at its own limit, which may be less than a full step above the last bid.
    const int lowest = std::max(table_.current_bid + 1, table_.rules.min_bid);
    // An ordinary step stays legal even beyond the cap: at 9,998 with steps of 5, up to 10,003 is
    // accepted.
    const int highest = std::max(table_.current_bid + table_.rules.bid_increment, kHighestJumpBid);
    if (!is_due(Phase::Bidding, seat) || amount < lowest || amount > highest) return false;
    table_.current_bid = amount;
    table_.high_bidder = seat;
    table_.seat(seat).player_bid = true;
    next_bidder();
    return true;
}

bool Hand::pass(int seat) {
    if (!is_due(Phase::Bidding, seat)) return false;
    table_.seat(seat).player_passed = true;
    // The turn moves on first, because end_bidding takes the seat it then stands on as the winner.
    // After the second pass that is the one seat left in, even if it never bid.
    next_bidder();
    if (passes() == kSeatCount - 1) end_bidding();
    return true;
}

bool Hand::bury(int seat, const CardList& cards) {
    const auto held = [&](PlayingCard card) {
        return Common::contains(table_.bidder().hand, card);
    };
    // A list that names one held card twice would satisfy the other two tests.
    const bool legal = std::ssize(cards) == table_.rules.widow_size() &&
                       Common::removeDuplicates(cards) == cards && std::ranges::all_of(cards, held);
    if (!is_due(Phase::Burying, seat) || !legal) return false;
    tresk::bury(table_, cards);
    phase_ = Phase::Trump;
    return true;
}

bool Hand::name_trump(int seat, Suit trump) {
    if (!is_due(Phase::Trump, seat)) return false;
    table_.trump = trump;
    for (Seat& each : table_.seats) {
        each.melds = MeldTallyClass::actual_melds(each.hand, trump, table_.rules.double_deck);
    }
    table_.surrendered = surrender_reason(table_) != Surrender::No;
    if (table_.surrendered) {
        end_hand();
    } else {
        begin_trick(seat);
    }
    return true;
}

bool Hand::play(int seat, int card_id) {
    if (!is_due(Phase::Tricks, seat)) return false;
    const CardList legal = legal_tricks(table_, table_.seat(seat).hand);
    const auto card = std::ranges::find(legal, card_id, &PlayingCard::id);
    if (card == legal.end()) return false;
    throw_card(table_, *card);
    played_[seat].push_back(*card);
    if (table_.trickcards.size() == kSeatCount) {
        end_trick();
    } else {
        table_.turn = next_turn(seat);
    }
    return true;
}

int Hand::passes() const {
    return static_cast<int>(std::ranges::count_if(table_.seats, &Seat::player_passed));
}

bool Hand::has_played(int seat, int card_id) const {
    return std::ranges::count(played_[seat], card_id, &PlayingCard::id) > 0;
}

// A seat that has thrown in this trick has played as many cards as tricks have begun. In the third
// trick, two cards mean that it is still to come, three that it is done.
bool Hand::plays_later(int seat) const {
    return phase_ == Phase::Tricks && seat != table_.turn &&
           std::ssize(played_[seat]) < tricks_begun_;
}

bool Hand::in_last_trick() const {
    return phase_ == Phase::Tricks && tricks_begun_ == table_.rules.hand_size();
}

void Hand::next_bidder() {
    do {
        table_.turn = next_turn(table_.turn);
    } while (table_.seat(table_.turn).player_passed);
}

// As on the clients, a seat that wins without having bid gets no bid flag.
void Hand::end_bidding() {
    table_.high_bidder = table_.turn;
    table_.current_bid = std::max(table_.current_bid, table_.rules.min_bid);
    CardList& hand = table_.bidder().hand;
    hand.insert(hand.end(), table_.widow.begin(), table_.widow.end());
    table_.widow.clear();
    phase_ = Phase::Burying;
}

void Hand::begin_trick(int leader) {
    phase_ = Phase::Tricks;
    ++tricks_begun_;
    table_.turn = table_.trick_starter = leader;
    // Copied once the leader is set, but before claim points are added or a card is thrown.
    before_trick_ = table_;
    if (can_take_the_rest(table_, leader)) {
        table_.seat(leader).trickpoints += claim_points(table_);
        end_hand();
    }
}

void Hand::end_trick() {
    // Winner and points are worked out from the cards on the table, so both come before the
    // clearing.
    const int winner = who_won_trick(table_);
    tally_trick_points(table_, winner);
    table_.trickcards.clear();
    table_.trickthrowers.clear();
    if (table_.seat(winner).hand.empty()) {
        end_hand();
    } else {
        begin_trick(winner);
    }
}

// Reached by surrender, by a claim and after the last trick. Afterwards is_due fails for every
// move, as none asks for Over.
void Hand::end_hand() {
    score_hand(table_);
    phase_ = Phase::Over;
}

}  // namespace tresk::service
