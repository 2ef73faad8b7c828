#pragma once

#include <vector>

#include "core/GameLogClass.h"
#include "core/TableState.h"
#include "ui/Kit.h"

namespace tresk {

// The game log, its button, and the meld detail that its rows and the meld widget open.
class GameLog {
  public:
    GameLog(Scene& scene, const TableState& table, TableKind kind);

    void log_info(int seat, Picture avatar, std::string text, const CardList& cards = {},
                  Trump trump = {});
    void log_chat(int seat, Picture avatar, const std::string& message);
    void add_game_log_line();
    // The offline table's events, which it saves with the game.
    const std::vector<GameLogClass>& entries() const { return GameLogList; }

    void close_log();
    void show_meld_detail(const CardList& cards, Trump trump);
    bool meld_detail_open() const { return MeldDetailPanel.active; }

    void place(float button_scale, Spot panel);

  private:
    void show_log();
    void close_meld_detail() { MeldDetailPanel.active = false; }
    void load_game_log(const GameLogClass& entry);
    void add_meld_row(std::string_view text, const CardList& cards);
    void sort_log_cards(Node& row, float left, const CardList& cards) const;

    const TableState& table_;
    TableKind kind_;
    int card_face_;
    Node& GameLogButton;
    Node& GameLogPanel;
    Node& ScrollViewObj;
    Node& MeldDetailPanel;
    Node& MeldScrollView;
    std::vector<GameLogClass> GameLogList;
};

}  // namespace tresk
