/*
 * Declares the account screen, whose constructor builds the nodes and whose Start() fills them
 * according to the login state. The form, the search and the two lists share one panel, with a
 * single page visible at a time. A player confirmed in the search passes through `player_panel_`
 * and on_added() into one of the lists.
 */
#pragma once

#include "core/Account.h"
#include "profile/PlayerPanel.h"
#include "profile/RelationList.h"
#include "ui/Aspect.h"
#include "ui/Sounds.h"

namespace tresk {

// The user's account, friends and blocked players, a tab each.
class Profile final : public Behaviour {
  public:
    explicit Profile(Scene& scene);

    void Start() override;
    void Update() override;

  private:
    // ProfileScene.cpp
    void add_tabs();
    void add_account_form();
    void add_account_buttons();
    void add_search();
    void lay_out_account(bool logged_in);
    void show_tab(const Node& page);
    void size_objects();

    // Profile.cpp
    void check_login();
    // Empties `user_id` as well as filling the form from the device.
    void offline_profile();
    void show_stored_avatar();
    void tab_click(const Node& page);
    void validate_name();
    // Shows the error itself, so a caller that gets false just has to stay on the screen.
    bool store_typed_name();
    void Click_Update();
    void static_update();
    void online_update();
    void Click_Avatar();
    void Click_Login();
    void Click_Logout();
    void Click_Exit();
    void confirm_delete();
    void leave();
    void show_error(std::string_view message);
    Routine Get_User_Info();
    // Both arguments are copies that live in the coroutine while it waits for the answer.
    Routine Send_Update(std::string name, std::string password);
    Routine Send_Delete();

    // ProfileSearch.cpp
    void Search_Click();
    Routine Send_Search(std::string text);
    void update_search(const std::vector<PlayerClass>& SearchResults);
    void add_click(Relation relation, const PlayerClass& player, const Node& row);
    void on_added(Relation relation, const PlayerClass& player);
    // The reference is to a member, so adding to the result changes the visible list.
    RelationList& list_of(Relation relation);

    Scene& scene_;
    Account account_;
    Sounds sounds_;
    AspectWatch aspect_;
    // Members are initialised in the order of declaration: the canvas has to stand before the
    // three tabs, which are added to it.
    Node& MyAccountCanvas;
    Node& ProfileTab;
    Node& FriendsTab;
    Node& BlockedTab;
    // These pointers are null until the body of the constructor and its add_ methods have set
    // them; the other methods use them without a check.
    Node* PlayerName = nullptr;
    Node* Password = nullptr;
    Node* Confirm = nullptr;
    Node* LoggedIn = nullptr;
    Node* AvatarImage = nullptr;
    Node* SearchText = nullptr;
    Node* SearchWindow = nullptr;
    Node* DeletePanel = nullptr;
    Node* ErrorPanel = nullptr;
    Node* MenuButton = nullptr;
    // Both lists share this panel, so it is declared before them and destroyed after them.
    PlayerPanel player_panel_;
    RelationList Friends;
    RelationList Blocked;
    std::optional<int> user_id;  // none in the offline profile, whose changes stay on the device
};

}  // namespace tresk
