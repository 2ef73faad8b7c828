#pragma once

#include <array>

#include "core/ChatLines.h"
#include "table/TableView.h"

namespace tresk {

inline constexpr std::array kOpponentSeats{2, 3};

struct ChatWidgets {
    ChatWidgets(Node& canvas, TableScene& table);

    Node& Chat_Buttons;
    std::array<Node*, kChatChoices> suggestions{};
    std::array<Node*, kSeatCount> bubbles{};  // seat 1 first; the line is the child "Text"
};

// What the online table shows besides the table itself. All of it is hidden at first.
struct OnlineGameScene {
    OnlineGameScene(Node& canvas, TableScene& table);
    OnlineGameScene(const OnlineGameScene&) = delete;
    OnlineGameScene& operator=(const OnlineGameScene&) = delete;

    // Follows the table's layout.
    void lay_out(TableView& view);
    // An opponent in the summary, with "Portrait", "Name", "Note" and the two buttons.
    Node& summary_card(int seat) const;

    // What the buttons do.
    Action confirm_click;
    Action main_menu;
    Action play_again;

    ChatWidgets chat;
    Node& BestHand;
    Node& BotMessage;
    Node& GameSummary;
    Node& PlayAgain;
    Node& ConfirmExit;
    Node& ConfirmExit2;  // with nobody but robots
    Node& ErrorPopup;
};

}  // namespace tresk
