#pragma once

#include <vector>

#include "core/TableClass.h"
#include "lobby/LobbyPanel.h"
#include "ui/Aspect.h"
#include "ui/ServiceClient.h"
#include "ui/Sounds.h"

namespace tresk {

// A trend counts the wins in the last 50 games.
constexpr long long trend_percent(int trend) {
    return trend * 100LL / 50;
}

struct SelectTableScene {
    Node* ScrollViewContainer = nullptr;
    Node* NoTables = nullptr;
    Node* InfoPopup = nullptr;
    Node* MinRatingPopup = nullptr;
    Node* PenaltyPopup = nullptr;
    Node* MinTrendPopup = nullptr;
};

// The list of public tables, and the rules for who may sit down at them.
class SelectTable final : public Behaviour {
  public:
    explicit SelectTable(Scene& scene);

    void Start() override;
    void Update() override;

  private:
    void build_scene();
    void add_row(const TableClass& table);
    void Table_Info(const TableClass& table);
    void size_objects();
    void format_table_button(int size);

    // `sender`: <u> and <sk>.
    Routine Get_Select_Table(std::string sender);
    void handle_select_table(const Answer& answer);
    void update_list(const std::vector<TableClass>& TableList);

    void Enter_Table(const TableClass& table);
    void Invite_Friends();
    void Main_Menu();
    void forget_last_game();

    Scene& scene_;
    Sounds sounds_;
    AspectWatch aspect_;
    LobbyPanel panel_;
    SelectTableScene ui_;

    // The user's own figures, which come with the list.
    int player_rating = 0;
    int recently_abandoned = 0;
    int trend = 0;
};

}  // namespace tresk
