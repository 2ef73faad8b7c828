#pragma once

#include "offline/GameEnd.h"
#include "online/Heartbeat.h"
#include "online/Social.h"

namespace tresk {

// The end of the game, and the ways off the table.
class Farewell {
  public:
    // Binds every button that leaves the table.
    Farewell(Session& session, Requests& requests, Heartbeat& heartbeat, Social& social,
             OnlineGameScene& widgets);

    void RequestInterstitial() { adverts_.RequestInterstitial(); }
    void end_game();
    void are_you_sure();

    // A local seat, or 0 for a tie; nothing before the end of the game.
    std::optional<int> winner() const { return winner_; }

  private:
    void ask_to_leave();
    void Send_Game_Finish(int winner);
    Routine show_rating();
    void game_summary();
    void play_again();
    void main_menu();
    Routine Send_I_Quit();

    Session& session_;
    TableView& view_;
    Requests& requests_;
    Heartbeat& heartbeat_;
    Social& social_;
    OnlineGameScene& widgets_;
    AdvertBreak adverts_{session_.scene, [this] { game_summary(); }, [this] { main_menu(); }};
    std::optional<int> winner_;
};

}  // namespace tresk
