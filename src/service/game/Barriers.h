#pragma once

#include <vector>

#include "service/game/PerSeat.h"

namespace tresk::service {

// Where the clients wait for each other: before the bidding, before each trick and after the
// hand. Only people are waited for. Trick barriers are numbered through the whole game, as the
// clients number their notices.
class Barriers {
  public:
    enum class Stage {
        Bidding,     // has laid out the deal and is ready to bid
        TrickReady,  // is ready for the latest trick
        TrickGiven,  // has been told that it may begin
        NextHand,    // is ready for the next hand
    };

    void await(int seat, bool awaited) { clients_[seat].awaited = awaited; }
    void begin_hand();
    void begin_trick() { ++trick_; }

    void report_deal(int seat) { clients_[seat].hand.dealt = true; }
    void report_bid_ready(int seat) { clients_[seat].hand.ready_to_bid = true; }
    void report_melds(int seat) { clients_[seat].hand.melded = true; }
    void report_trick_ready(int seat, int trick);
    void report_hand_ready(int seat);

    // The awaited seats that have not reached the stage.
    std::vector<int> behind(Stage stage) const;
    int seats_at(Stage stage) const;
    bool all_at(Stage stage) const { return seats_at(stage) == kSeatCount; }
    bool is_at(int seat, Stage stage) const;

    enum class Verdict { Wait, Differs, Pass };
    Verdict poll_trick(int seat, int poll, bool digest_matches);

    int trick() const { return trick_; }
    int trick_given(int seat) const { return clients_[seat].trick_given; }

  private:
    struct Client {
        struct {
            bool dealt = false;
            bool ready_to_bid = false;
            bool melded = false;
            bool finished = false;
        } hand;
        bool awaited = false;
        int trick_ready = 0;
        int trick_given = 0;
        int last_refused_poll = -1;
    };

    PerSeat<Client> clients_;
    int trick_ = 0;
};

}  // namespace tresk::service
