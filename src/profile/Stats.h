/*
 * Ties the statistics screen together: Stats.cpp sends the requests and reads the answers, while
 * StatsScene.cpp builds, fills and places the nodes. The two halves share the panel references and
 * the table of online figures below.
 */
#pragma once

#include <array>

#include "core/Account.h"
#include "core/PlayingCard.h"
#include "profile/PlayerPanel.h"
#include "profile/TopMenu.h"
#include "ui/Aspect.h"
#include "ui/Sounds.h"

namespace tresk {

// The user's records, offline and online, and the service's leaders.
class Stats final : public Behaviour {
  public:
    explicit Stats(Scene& scene);

    void Start() override;
    void Update() override;

  private:
    struct Figure {
        std::string_view tag;  // in the service's answer
        // The tile's object name, used both to build the tile and to find it when the answer
        // arrives.
        std::string_view name;
        std::string_view caption;
    };
    // The order gives the places on the screen, three tiles to a row.
    static constexpr std::array<Figure, 6> kOnlineFigures{{
        {"rating", "Rating", "Rating"},
        {"wins", "Online_Wins", "Wins"},
        {"losses", "Online_Losses", "Losses"},
        {"trend", "Online_Trend", "Trend"},
        {"abandoned", "Abandoned", "Abandoned"},
        {"penalties", "Penalties", "Penalties"},
    }};

    struct BestHand {
        int points;
        CardList cards;
    };

    void check_login();
    void online_tab_click();
    Routine Get_Online_Stats();
    Routine Get_Best_Hand();
    Routine Get_Leaders();
    void handle_leaders(std::string_view answer);
    void link_click();
    void open_site(std::string_view page);
    void show_error();
    static BestHand read_best_hand(std::string_view text);

    // StatsScene.cpp
    void add_online_tab();
    void load_offline_stats();
    void show_tab(const Node& tab);
    void display_best_hand(const BestHand& hand);
    void add_leader_heading(std::string name, std::string_view caption, std::string_view page = {});
    Node& add_leader(std::string name, const PlayerClass& player, const std::string& figure);
    void add_todays_best_hand(const PlayerClass& player, const BestHand& hand);
    void size_objects();

    // Declaration order is initialisation order: the canvas must precede the tabs built in it, and
    // account_ and sounds_ must precede player_panel_, which uses them.
    Scene& scene_;
    Account account_;
    Sounds sounds_;
    AspectWatch aspect_;
    Node& StatsCanvas;
    Node& OnlinePanel;
    Node& OfflinePanel;
    Node& LeaderPanel;
    Node& ErrorPopup;
    PlayerPanel player_panel_;
    TopMenu& top_menu_;
    // Stays 0 when nobody is logged in.
    int user_id = 0;
};

}  // namespace tresk
