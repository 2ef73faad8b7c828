#pragma once

#include "core/Account.h"
#include "profile/ProfileHeader.h"
#include "ui/Sounds.h"

namespace tresk {

// The first screen, to which all others lead back. It works without an account or a network.
class Menu final : public Behaviour {
  public:
    explicit Menu(Scene& scene);

    void Start() override;
    void Update() override;

  private:
    void check_logged_in();
    Routine Get_User_Info(int user_id);
    void offer_refused_code();
    bool resume_game() const;

    void Click_New_Game();
    void Play_Computer();
    void Play_Online();
    void Click_Join();
    void Click_Profile();
    void show_menu();
    void Privacy_Click();
    void link_click();
    void quit();
    void toggle_sound(bool on);
    void OnButton(std::string_view action);

    // MenuScene.cpp
    void add_items();
    void add_play_mode();
    void add_menu_panel();
    void size_objects();

    Scene& scene_;
    Account account_;
    Sounds sounds_;
    float aspect = 0;
    Node& page_;  // a coarser canvas than the dialogs'
    ProfileHeader header_;
    Node* SoundOn = nullptr;
    Node* MessageCount = nullptr;
    Node* PlayerMode = nullptr;
    Node* EnterCode = nullptr;
    Node* MenuPanel = nullptr;
    Node* ErrorPopup = nullptr;
};

}  // namespace tresk
