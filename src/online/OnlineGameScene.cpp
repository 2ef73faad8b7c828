#include "online/OnlineGameScene.h"

#include "offline/GameEnd.h"
#include "table/TableLayout.h"
#include "ui/Popup.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

constexpr Vec2 kSuggestionSize{238, 72};
constexpr Vec2 kSuggestionStep{250, 86};
// Under the direction text, where the hand has lain.
constexpr float kSuggestionsY = -215;

struct BubbleShape {
    Vec2 position;  // on the seat's panel
    Vec2 tail;      // from the bubble's centre towards the speaker
};

constexpr Vec2 kBubbleSize{224, 70};
constexpr std::array<BubbleShape, kSeatCount> kBubbles{{
    {{40, 118}, {-30, -44}},
    {{20, -152}, {-20, 44}},
    {{-34, -152}, {34, 44}},
}};

constexpr Question kLeaveQuestion{
    "Leave the game?", "A robot will take your seat, and the game will count as abandoned.",
    "Leave", ButtonStyle::Danger, "Stay"};
constexpr Question kLeaveRobotsQuestion{
    "Leave the game?", "Only robots are left at the table, so leaving now costs you nothing.",
    "Leave", ButtonStyle::Danger, "Stay"};

// Calls whatever has been put into `action` by the time of the tap.
Action bound(const Action& action) {
    return [&action] { action(); };
}

Node& add_bubble(Node& seat_panel, const BubbleShape& shape) {
    const Shape paper{.fill = theme::kCard, .radius = 24, .shadow = 8};
    Node& bubble = add_shape(seat_panel, "ChatText", {shape.position, kBubbleSize}, paper);
    bubble.active = false;
    bubble.layer = Layer::Flying;
    const Shape dot{.fill = theme::kCard, .radius = theme::kRound};
    add_shape(bubble, "Tail", {shape.tail * 0.86f, {22, 22}}, dot);
    add_shape(bubble, "Tail", {shape.tail * 1.27f, {10, 10}}, dot);
    add_paragraph(bubble, "Text", {}, "", {24, theme::kBlack, FontStyle::Bold}).stretch(7);
    return bubble;
}

Node& add_sheet(Node& canvas, std::string name, Spot spot) {
    Node& sheet = add_panel(canvas, std::move(name), spot);
    sheet.active = false;
    sheet.layer = Layer::Popup;
    return sheet;
}

void add_face(Node& card, Vec2 position, float diameter) {
    add_portrait(card, "Portrait", position, diameter);
    add_label(card, "Name", {position - Vec2{0, diameter / 2 + 22}, {180, 34}}, "",
              {.size = 24, .style = FontStyle::Bold});
}

void add_relation_buttons(Node& card, Spot add_friend, Spot block) {
    with_icon(add_button(card, "AddFriendButton", add_friend, "Add Friend", {}), "person-add");
    with_icon(add_button(card, "BlockButton", block, "Block", {}), "block");
}

Node& add_best_hand(Node& canvas) {
    Node& widget = add_meld_widget(canvas, "BestHand");
    widget.shape->border_width = 4;
    widget.child("MeldText").text->color = theme::kPrimary;
    for (const float x : {-112.0f, 112.0f}) {
        add_icon(widget, "Trophy", {{}, {60, 60}}, "trophy", theme::kPrimary)
            .anchor(kTop, {x, -80});
    }
    return widget;
}

// At the top, where it hides neither the user's cards nor a widget with a running clock.
Node& add_bot_message(Node& canvas) {
    Node& notice = add_sheet(canvas, "BotMessage", {{}, {490, 286}}).anchor(kTop, {0, -151});
    notice.shape->border = theme::kPrimary;
    add_face(notice.add("Departed"), {-100, 88}, 76);
    add_icon(notice, "Arrow", {{0, 88}, {40, 40}}, "next", theme::kMuted);
    add_face(notice.add("Robot"), {100, 88}, 76);
    add_paragraph(notice, "ReplaceText", {{0, -22}, {450, 58}}, "", {22, theme::kMuted});
    add_relation_buttons(notice, {{-114, -94}, {216, 60}}, {{114, -94}, {216, 60}});
    add_close_button(notice, [&notice] { notice.active = false; });
    return notice;
}

std::string summary_card_name(int seat) {
    return "GSOpponent" + std::to_string(seat - 1);
}

Node& add_summary(Node& canvas, Action main_menu, Action play_again) {
    Node& summary = add_sheet(canvas, "GameSummary", {{0, -90}, {490, 580}});
    add_label(summary, "GSWinnerText", {{0, 234}, {440, 60}}, "", kTitleLook);
    for (const int seat : kOpponentSeats) {
        Node& card = add_tile(summary, summary_card_name(seat),
                              {{seat == 2 ? -116.0f : 116.0f, 12}, {220, 352}});
        add_face(card, {0, 106}, 108);
        add_label(card, "Note", {{0, 2}, {190, 24}}, "", kCaptionLook);
        add_relation_buttons(card, {{0, -54}, {196, 60}}, {{0, -128}, {196, 60}});
    }
    add_button(summary, "MainMenuButton", {{-116, -226}, {220, 70}}, "Main Menu",
               std::move(main_menu));
    add_button(summary, "PlayAgainButton", {{116, -226}, {220, 70}}, "Play Again",
               std::move(play_again), ButtonStyle::Primary);
    return summary;
}

}  // namespace

ChatWidgets::ChatWidgets(Node& canvas, TableScene& table)
    : Chat_Buttons(canvas.add("Chat_Buttons", {0, kSuggestionsY})) {
    Chat_Buttons.active = false;
    for (int i = 0; i < kChatChoices; ++i) {
        const Vec2 cell{i % 2 == 0 ? -0.5f : 0.5f, i < 2 ? 0.5f : -0.5f};
        suggestions[i] = &add_button(Chat_Buttons, "Chat_Button" + std::to_string(i + 1),
                                     {cell * kSuggestionStep, kSuggestionSize}, "", {});
    }
    for (int i = 0; i < kSeatCount; ++i)
        bubbles[i] = &add_bubble(*table.seats[i].Panel, kBubbles[i]);
}

OnlineGameScene::OnlineGameScene(Node& canvas, TableScene& table)
    : chat(canvas, table),
      BestHand(add_best_hand(canvas)),
      BotMessage(add_bot_message(canvas)),
      GameSummary(add_summary(canvas, bound(main_menu), bound(play_again))),
      PlayAgain(
          add_ending_panel(canvas, "PlayAgain", "Play again?",
                           {{"Main Menu", bound(main_menu)}, {"Play Again", bound(play_again)}})),
      ConfirmExit(add_question_popup(canvas, "ConfirmExit", kLeaveQuestion, bound(confirm_click))),
      ConfirmExit2(
          add_question_popup(canvas, "ConfirmExit2", kLeaveRobotsQuestion, bound(confirm_click))),
      ErrorPopup(add_message_popup(canvas, "ErrorPopup", "Game over", "", bound(main_menu),
                                   "Main Menu")) {}

void OnlineGameScene::lay_out(TableView& view) {
    BestHand.anchored_position = view.objects.MeldWidget->anchored_position;
    BestHand.scale = view.objects.MeldWidget->scale;
    place_ending_panel(view, PlayAgain);
}

Node& OnlineGameScene::summary_card(int seat) const {
    return GameSummary.child(summary_card_name(seat));
}

}  // namespace tresk
