#pragma once

#include <array>

// How a game ends and a table is left, at both tables.

#include "core/Scoring.h"
#include "table/TableView.h"

namespace tresk {

// Shows and logs the winner; no seat has the turn any more.
GameResult announce_winner(TableView& view);

// The other two seats, in the order in which they are recorded; both 0 after a tie.
std::array<int, 2> losers_to(int winner);
// Counts a win of the user's. True, once in the app's life, when it is time to ask for a rating.
bool count_win_and_ask_rating(Preferences& prefs);

// A hidden panel, to be placed by the table's layout. The last choice is the foremost.
Node& add_ending_panel(Node& canvas, std::string name, std::string_view title,
                       const std::vector<std::pair<std::string_view, Action>>& choices);

// The advert at the end of a game, or on the way out.
class AdvertBreak {
  public:
    AdvertBreak(Scene& scene, Action after_game, Action leave)
        : scene_(scene), after_game_(std::move(after_game)), leave_(std::move(leave)) {}

    void RequestInterstitial();
    void show_after_game();
    void show_and_leave();

  private:
    Routine show_ad(double pause);
    void HandleOnAdFullScreenContentClosed() const { leaving_ ? leave_() : after_game_(); }

    Scene& scene_;
    Action after_game_;
    Action leave_;
    bool leaving_ = false;
};

}  // namespace tresk
