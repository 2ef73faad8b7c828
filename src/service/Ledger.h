#pragma once

#include <deque>
#include <functional>

#include "service/game/Games.h"

namespace tresk::service {

class Statistics;

// Takes down what the running games report and writes it to the disk afterwards, so that no
// game waits for the disk or is left half changed when it fails.
class Ledger {
  public:
    explicit Ledger(Statistics& statistics);

    GameRecords game_records();
    // When this throws, the next call takes up where it stopped.
    void save();

  private:
    bool note_meld(const MeldShown& meld);

    Statistics& statistics_;
    std::deque<std::function<void()>> unsaved_;
    // Today's best hand, saved or not, so that the games need not read it from the disk.
    int best_meld_day_ = 0;
    int best_meld_points_ = 0;
};

}  // namespace tresk::service
