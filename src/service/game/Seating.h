#pragma once

#include <vector>

#include "service/game/GameRecords.h"
#include "service/game/PerSeat.h"

namespace tresk::service {

// Who sits where, who is still there, and whose client plays the robots.
class Seating {
  public:
    enum class Kind {
        Person,
        Vacated,  // the person has gone; the clients have not yet been told of the robot
        Robot,
    };

    Seating(const GameSetup& setup, GameTime now);

    // 0 for a stranger and for a person who has gone.
    int seat_of(int user_id) const;
    int user_id(int seat) const { return seats_[seat].user_id; }
    Kind kind(int seat) const { return seats_[seat].kind; }
    std::vector<int> people() const;

    void hear(int seat, GameTime now);
    bool is_silent(int seat, GameTime now) const { return now > seats_[seat].expected_by; }
    // The service heard nobody for `length` from `from`: what was heard before waits that long
    // more.
    void pause(GameTime from, GameTime length);

    int bot_master() const { return bot_master_; }
    // False while there are robots and their master may not have learnt its role yet.
    bool robots_are_driven() const;

    // Keeps the seat for a robot that is not at the table yet.
    void vacate(int seat);
    // The vacated seat for want of which `turn` cannot move: that seat, or a robot's master. Or 0.
    int vacancy_blocking(int turn) const;
    // Lets the robot in, and hands the robots to a person if their master has gone.
    void fill(int seat);

  private:
    struct Occupant {
        int user_id = 0;
        Kind kind = Kind::Robot;
        GameTime heard{};  // the last time, or the start
        GameTime expected_by{};
        GameTime first_beat = GameTime::max();
        bool beat_twice = false;
    };

    PerSeat<Occupant> seats_;
    int bot_master_ = 1;
};

}  // namespace tresk::service
