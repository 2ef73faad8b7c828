#pragma once

#include "core/TableState.h"
#include "service/game/PerSeat.h"

namespace tresk {
class Random;
}

namespace tresk::service {

enum class Phase { Bidding, Burying, Trump, Tricks, Over };

// One hand as the service plays it, in the service's seats. It knows the rules and nothing of
// clients. A move that is out of turn or illegal returns false and changes nothing.
class Hand {
  public:
    Hand(const HouseRules& rules, const PerSeat<int>& scores, int dealer, Random& random);

    bool bid(int seat, int amount);
    bool pass(int seat);
    bool bury(int seat, const CardList& cards);
    bool name_trump(int seat, Suit trump);
    bool play(int seat, int card_id);

    Phase phase() const { return phase_; }
    int turn() const { return table_.turn; }
    int passes() const;
    bool has_played(int seat, int card_id) const;
    // The seat's turn in this trick is still to come.
    bool plays_later(int seat) const;
    bool in_last_trick() const;
    // A claim begins like any other trick, so it counts; a surrendered hand has none.
    int tricks_begun() const { return tricks_begun_; }

    const TableState& table() const { return table_; }
    const CardList& deck() const { return deck_; }
    const TableState& as_dealt() const { return as_dealt_; }
    const TableState& before_trick() const { return before_trick_; }

  private:
    bool is_due(Phase phase, int seat) const { return phase_ == phase && table_.turn == seat; }
    void next_bidder();
    void end_bidding();
    void begin_trick(int leader);
    void end_trick();
    void end_hand();

    Phase phase_ = Phase::Bidding;
    int tricks_begun_ = 0;
    CardList deck_;
    PerSeat<CardList> played_;
    TableState table_;
    TableState as_dealt_;
    TableState before_trick_;
};

}  // namespace tresk::service
