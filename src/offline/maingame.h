#pragma once

#include "offline/GameEnd.h"
#include "offline/SavedGame.h"
#include "profile/AvatarHolder.h"

namespace tresk {

// The offline table: the user against two computer characters. Each step of a hand starts the next.
class maingame final : public Behaviour {
  public:
    explicit maingame(Scene& scene);

    void Start() override;
    void Update() override;

    TableView& view() { return view_; }

  private:
    // maingame.cpp: from the start to the end of a game
    void load_game();
    void seat_players();
    void Reset();
    Routine load_table(SavedGame saved);
    void replay_log(const std::vector<GameLogClass>& entries);
    void resume();
    void save_game(Checkpoint game_state);
    void save_and_offer_undo(Checkpoint game_state);
    void undo_click();
    void end_game();
    Routine show_rating();
    void play_again_prompt();
    void play_again();
    void play_online();
    void main_menu() { adverts_.show_and_leave(); }

    // maingameHand.cpp: one hand
    Routine deal_cards(int dealer);
    void start_bidding();
    void next_bid();
    Routine place_bid(int pos, int nextbid);
    Routine pass(int pos);
    Routine computer_thinks(int pos);
    Routine widow_and_burying();
    Routine bury_users_cards();
    Routine melds();
    void next_trick();
    void next_trick_turn();
    void OnCardClick(PlayingCard card);
    Routine ThrowTrick(PlayingCard card);
    Routine end_trick();
    Routine claim_the_rest();
    Routine finish_hand();
    void next_hand();

    // maingameScene.cpp
    std::vector<TopMenu::Entry> menu_entries();
    void bind_table();
    void add_panels();

    Scene& scene_;
    Preferences& prefs_;
    TableState table_;
    TableView view_;
    AdvertBreak adverts_;
    AvatarHolder& avatar_;
    Node* undoButton = nullptr;
    Node* PlayAgain = nullptr;
    Node* PlayOnline = nullptr;
    Node* ConfirmExit = nullptr;

    bool undoOn = false;
    std::string game_string;  // the last checkpoint
    std::string undo_data;    // the one before it
};

}  // namespace tresk
