#pragma once

#include <optional>
#include <string>
#include <vector>

#include "harness/BadNetwork.h"
#include "sim/TapPlayer.h"

namespace tresk {

class OnlineGame;

// A simulated person with an app: thinks, taps, chats, dozes, and may leave.
class OnlineUser {
  public:
    enum class Exit { Quit, Crash, LoseNetwork, WalkAway };

    OnlineUser(World& world, LocalService& service, const std::string& name, std::uint64_t seed);

    // After every step of the world.
    void watch();
    void leave(Exit exit);
    // Swaps a card with an opponent's as a trick is completed.
    void damage_hand_once() { damage_due_ = true; }

    bool is_at_table() const { return table_ != nullptr; }
    bool has_left() const { return exit_.has_value(); }
    std::optional<Exit> exit() const { return exit_; }
    Prompt prompt() const { return prompt_; }
    // The text of the error popup, once it has come.
    const std::string& error() const { return error_; }
    // A seat at the service, or 0 for a tie, once the game has ended.
    std::optional<int> winner() const { return winner_; }
    // The table at the end of each hand, in the service's seats.
    const std::vector<TableState>& hands() const { return hands_; }
    int clocks_run_out() const { return clocks_run_out_; }

    HeadlessApp app;
    const int user_id;
    BadNetwork network;

  private:
    void watch_results();
    void damage_hand();
    void think();
    std::optional<double> thinking_time();
    void answer(int prompt_number);
    void chat();
    void quit(int presses);
    double seconds(double least, double most);
    bool chance(int percent) { return random_.range(0, 100) < percent; }
    int my_position() const;

    World& world_;
    SeededRandom random_;
    Moves moves_;
    OnlineGame* table_ = nullptr;
    Prompt prompt_ = Prompt::None;
    int prompts_ = 0;
    bool hand_ended_ = false;
    std::optional<Exit> exit_;
    bool damage_due_ = false;
    int clocks_run_out_ = 0;
    std::string error_;
    std::optional<int> winner_;
    std::vector<TableState> hands_;
};

}  // namespace tresk
