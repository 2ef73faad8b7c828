/*
 * Declares the inbox screen, which lists notices, opens one in a popup and can delete it or
 * befriend its sender. Inbox.cpp works on the data and the requests, and InboxScene.cpp on the
 * nodes; they share InboxList, opened_ and link_.
 */
#pragma once

#include <vector>

#include "core/Account.h"
#include "core/InboxClass.h"
#include "profile/PlayerPanel.h"
#include "ui/Aspect.h"
#include "ui/Sounds.h"

namespace tresk {

// The notices that the service keeps for the user.
class Inbox final : public Behaviour {
  public:
    explicit Inbox(Scene& scene);

    void Start() override;
    void Update() override;

  private:
    Routine Get_Inbox();
    void handle_inbox(std::string_view answer);
    void Open_Message(int id);
    void delete_message(int id);
    void notify(std::string_view endpoint, int id);
    void link_click();
    void Add_Friend_Click();
    void Click_Menu();

    // InboxScene.cpp
    void add_message_panel();
    void update_list();
    void add_row(const InboxClass& message);
    void show_no_messages(std::string_view text);
    void show_message_panel(std::string_view text, bool offer_friend);
    void size_objects();

    Scene& scene_;
    // Members are initialised in this order, and friends_ is given sounds_, so sounds_ must stay
    // above it.
    Sounds sounds_;
    AspectWatch aspect_;
    Node& InboxCanvas;
    Node& MenuButton;
    Node& MessagePanel;
    PlayerPanel friends_;
    Account account_;
    std::vector<InboxClass> InboxList;
    // A copy, so the panel's buttons still have their notice when InboxList changes.
    InboxClass opened_;
    std::string link_;  // of the opened message
};

}  // namespace tresk
