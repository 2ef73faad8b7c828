#pragma once

#include <set>

#include "profile/Social.h"
#include "ui/Kit.h"
#include "ui/Sounds.h"

namespace tresk {

// "PlayerInfoPanel", with a player's figures, and the confirmations "AddFriend" and "BlockUser".
// It also keeps the screen's record of who is a friend and who is blocked.
class PlayerPanel {
  public:
    struct Options {
        bool friend_button = false;
        bool block_button = false;
        bool page_button = false;
        bool percentages = false;  // adds the trend, and the shares of wins and losses
        bool closes_itself = false;
        std::optional<int> game_id;  // at the online table
    };

    PlayerPanel(Scene& scene, const Sounds& sounds, Options options);

    // With the picture that the screen already shows for the player, or else with their avatar.
    void show(const PlayerClass& player, const Picture& picture = {});
    // Opens a confirmation without the panel.
    void ask(Relation relation, const PlayerClass& player, const Picture& picture);
    // Asks the service.
    void load(Relation relation);
    void mark(Relation relation, int user_id) { related_.emplace(relation, user_id); }
    bool is(Relation relation, int user_id) const { return related_.contains({relation, user_id}); }

    // After a confirmation has closed; the request is then on its way.
    std::function<void(Relation, const PlayerClass&)> on_confirmed;
    Action on_cancelled;

  private:
    void add_figures();
    void add_buttons();
    Node& add_confirmation(Relation relation);
    void show_figures();
    void show_buttons();
    void Close_Player_Info();
    void confirm(Relation relation);
    void cancel();
    Routine Get_Related(Relation relation);
    Routine Wait_Close_Player_Info(int opening);

    Scene& scene_;
    const Sounds& sounds_;
    Options options_;
    Node& PlayerInfoPanel;
    Node& AddFriend;
    Node& BlockUser;
    PlayerClass player_;
    bool asked_from_panel_ = false;
    int openings_ = 0;
    std::set<std::pair<Relation, int>> related_;
};

// The share of `wins` in all games, such as "62%".
std::string format_percent(int wins, int losses);
// The wins of the last 50 games as a share; a player with fewer games has none.
std::string format_trend(int trend);

}  // namespace tresk
