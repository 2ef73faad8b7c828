#pragma once

#include "online/Session.h"

namespace tresk {

struct ClockRule {
    int seconds;
    int warning_from;            // seconds left
    std::string_view time_note;  // for `game_log`, when time is up
};

inline constexpr ClockRule kBidClock{15, 4, "Count_Down_Bid Time up..."};
inline constexpr ClockRule kDiscardClock{20, 4};
inline constexpr ClockRule kSingleDeckTrickClock{12, 3};
inline constexpr ClockRule kDoubleDeckTrickClock{9, 3};
inline constexpr ClockRule kTrumpClock{20, 4};

// Moves for a user who keeps the others waiting.
class TurnClock {
  public:
    explicit TurnClock(Session& session) : session_(session) {}

    // Takes the place of a clock that is running.
    void start(ClockRule rule, Action move);
    // The user has moved. That counts even in the moment after time is up.
    void stop();

  private:
    Routine Count_Down(ClockRule rule, Action move);
    void warn(std::string text);

    Session& session_;
    int turn_number_ = 0;  // a clock runs for as long as this stays the same
    std::string warning_;
};

}  // namespace tresk
