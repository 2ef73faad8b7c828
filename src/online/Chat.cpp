/*
 * Offers the user a few canned lines after a hand and shows what any seat says in a bubble. A
 * click on a suggestion closes the offer, shows the line at the user's own seat and posts it.
 * Lines from the other seats come in through CheckIn and take the same display_chat.
 */
#include "online/Chat.h"

#include "core/Common.h"

namespace tresk {
namespace {

constexpr double kSuggestionSeconds = 5;
constexpr double kBubbleSeconds = 3.5;

}  // namespace

Chat::Chat(Session& session, Requests& requests, ChatWidgets& widgets)
    : session_(session), requests_(requests), widgets_(widgets) {
    for (Node* button : widgets_.suggestions) {
        button->button->on_click = [this, button] { Chat_Button_Click(*button); };
    }
}

void Chat::show_chat_suggestions() {
    const ChatLines lines = chat_lines(session_.table);
    for (int i = 0; i < kChatChoices; ++i)
        set_text(widgets_.suggestions[i]->child("Text"), lines[i]);
    widgets_.Chat_Buttons.active = true;
    // Runs as a routine of its own, so the caller can go on with the end of the hand while the
    // five seconds pass.
    session_.start(hide_chat_suggestions());
}

Routine Chat::hide_chat_suggestions() {
    co_await wait(kSuggestionSeconds);
    widgets_.Chat_Buttons.active = false;
}

void Chat::Chat_Button_Click(const Node& BTN) {
    const std::string& line = BTN.child("Text").text->text;
    widgets_.Chat_Buttons.active = false;
    session_.start(display_chat(kUserSeat, line));
    Send_Chat(line);
}

void Chat::Send_Chat(std::string_view message) {
    requests_.post(request::kChat, session_.sender() + Common::tagged("chat", message));
}

// Takes the message by value, because the routine outlives the widget text or answer it came from.
Routine Chat::display_chat(int pos, std::string message) {
    // The service passes on only these, but another service or a modified app may not.
    if (!is_chat_line(message)) co_return;
    session_.view.sounds.play(pos == kUserSeat ? Sound::Chat2 : Sound::Chat1);
    session_.view.log.log_chat(pos, session_.view.picture_of(pos), message);

    // Seats count from 1 and bubbles from 0: seat 3 speaks through element 2.
    Node& bubble = *widgets_.bubbles.at(pos - 1);
    set_text(bubble.child("Text"), message);
    bubble.active = true;
    co_await wait(kBubbleSeconds);
    bubble.active = false;
}

void Chat::Reset() {
    widgets_.Chat_Buttons.active = false;
    for (Node* bubble : widgets_.bubbles) bubble->active = false;
}

}  // namespace tresk
