#pragma once

#include "online/OnlineGameScene.h"
#include "online/Requests.h"

namespace tresk {

// Canned lines, offered at the end of a hand and shown in a bubble at the speaker's seat.
class Chat {
  public:
    // Binds the suggestions.
    Chat(Session& session, Requests& requests, ChatWidgets& widgets);

    void show_chat_suggestions();
    Routine display_chat(int pos, std::string message);
    void Reset();

  private:
    Routine hide_chat_suggestions();
    void Chat_Button_Click(const Node& BTN);
    void Send_Chat(std::string_view message);

    Session& session_;
    Requests& requests_;
    ChatWidgets& widgets_;
};

}  // namespace tresk
