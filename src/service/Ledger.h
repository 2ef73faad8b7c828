#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "service/game/Games.h"

namespace tresk::service {

class Statistics;

// Takes down what the running games report and writes it to the disk afterwards, so that no
// game waits for the disk or is left half changed when it fails.
class Ledger {
  public:
    explicit Ledger(Statistics& statistics);

    GameRecords game_records();
    // Stores what it can, in order. What fails is kept for the next call, and the first failure
    // is thrown once every record has had its try, so that one of them holds up no other.
    void save();

    // Counts the records taken down so far.
    using Mark = std::uint64_t;
    Mark mark() const { return noted_; }
    // Whether all that was taken down since `mark` is on the disk.
    bool saved_since(Mark mark) const;
    // Whether a record of the user's waits for the disk, so that a repeat is not told it counts.
    bool holds_back(int user_id) const;

  private:
    struct Record {
        Mark number = 0;
        std::vector<int> users;  // whom it is about
        std::function<void()> write;
    };

    void note(std::vector<int> users, std::function<void()> write);
    bool note_meld(const MeldShown& meld);

    Statistics& statistics_;
    std::deque<Record> unsaved_;
    Mark noted_ = 0;
    // Today's best hand, saved or not, so that the games need not read it from the disk.
    int best_meld_day_ = 0;
    int best_meld_points_ = 0;
};

}  // namespace tresk::service
