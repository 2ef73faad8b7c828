/*
 * Shows the game's events and chat as rows in a popup, and the melds behind an event in a second
 * popup. Both log calls build a GameLogClass and pass it to load_game_log, which draws the row and
 * adds an info button where there are melds to break down. Events of an offline table are also
 * kept in a list for saving. The same picture layout serves the log rows and the meld rows.
 */
#include "table/GameLog.h"

#include <algorithm>
#include <array>

#include "core/MeldTallyClass.h"
#include "core/Pictures.h"
#include "ui/Popup.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

constexpr Vec2 kPictureSize{30, 42};
constexpr float kTextLeft = 54;

struct PictureLines {
    std::size_t most;
    float start_x;
    float spacing;
    std::size_t on_upper_line;
};

// The first entry whose `most` is not below the number of cards applies, so the entries must
// ascend, and SIZE_MAX makes sure that one is found.
constexpr std::array<PictureLines, 5> kPictureLines{{
    {5, 0, 37.5f, 5},
    {6, 0, 35, 6},
    {10, -5, 32, 10},
    {20, -10, 32, 10},
    {SIZE_MAX, -12, 25, 12},
}};

// By the number of meld rows; none is like many.
constexpr std::array<float, 5> kDetailHeights{625, 450, 500, 600, 625};

// The limit of 10 matches kPictureLines, where larger sets start to use a second line.
float row_height(const CardList& cards) {
    return cards.size() <= 10 ? 75 : 110;
}

Node& add_row(Node& list, std::string name, float height) {
    Node& row = list.child("Content").add(std::move(name)).stretch_across();
    row.preferred_height = height;
    return row;
}

void add_separator(Node& list, float height) {
    add_line(list.child("Content"), "GameLogLine", {{}, {0, height}}).stretch_across();
}

// The body can be closed by the popup's own button and by the close button.
Node& add_scrolling_body(Node& popup, std::string name, Action close) {
    Node& panel = popup.child("Panel");
    // Copies the action; this has to come before the move below, which gives it away.
    popup.button->on_click = close;
    add_close_button(panel, std::move(close));
    return add_list(panel, std::move(name), {}, 12).stretch().set_offsets({10, 22}, {-10, -100});
}

}  // namespace

// Members are initialised in the order of their declaration, and each scroll view needs its popup
// to exist, so the declarations must keep that order. The callbacks hold `this`, so the log must
// not be moved while its buttons exist. The card face is read once, so a later change of that
// preference does not reach this log.
GameLog::GameLog(Scene& scene, const TableState& table, TableKind kind)
    : table_(table),
      kind_(kind),
      card_face_(stored_table_look(scene.prefs()).card_face),
      GameLogButton(add_icon_button(
          scene.canvas(), "GameLogButton", {}, "log", [this] { show_log(); }, 72)),
      GameLogPanel(add_popup(scene.canvas(), "GameLogPanel", {}, "Game Log")),
      ScrollViewObj(add_scrolling_body(GameLogPanel, "ScrollViewObj", [this] { close_log(); })),
      MeldDetailPanel(add_popup(scene.canvas(), "MeldDetailPanel", {}, "Melds")),
      MeldScrollView(
          add_scrolling_body(MeldDetailPanel, "MeldScrollView", [this] { close_meld_detail(); })) {
    GameLogButton.anchor(kBottomLeft, {50, 52});
}

void GameLog::log_info(int seat, Picture avatar, std::string text, const CardList& cards,
                       Trump trump) {
    GameLogClass entry{seat, std::move(avatar), table_.seat(seat).name(), std::move(text), cards,
                       trump};
    // Drawn first, because the next line moves the entry away.
    load_game_log(entry);
    if (kind_ == TableKind::Offline) GameLogList.push_back(std::move(entry));
}

// The message goes into the row only; chat is not stored in the list, even offline.
void GameLog::log_chat(int seat, Picture avatar, const std::string& message) {
    load_game_log({.avatar = std::move(avatar),
                   .log_text = table_.seat(seat).name() + ": " + message,
                   .log_type = GameLogClass::kChatLine});
}

void GameLog::load_game_log(const GameLogClass& entry) {
    const bool chat = entry.log_type == GameLogClass::kChatLine;
    const bool plain = entry.cards.empty();
    Node& row = add_row(ScrollViewObj, chat ? "GameLogChatRow" : "GameLogInfoRow",
                        plain ? 55 : row_height(entry.cards));
    add_portrait(row, "Player", {}, 44).anchor(kTopLeft, {22, -27}).child("Avatar").image->picture =
        entry.avatar;

    // The wording of the text decides whether there is a button, so callers must keep "meld
    // points" in meld events. A chat line with these words gets none, as it carries no cards.
    const bool has_detail = !plain && entry.log_text.find("meld points") != std::string::npos;
    const TextLook look{21, chat ? theme::kPrimary : theme::kText,
                        chat ? FontStyle::Italic : FontStyle::Regular, kLeft};
    Node& text = add_label(row, "LogText", {{}, {0, 28}}, entry.log_text, look)
                     .anchor(kTop, {0, plain ? -27.0f : -14.0f})
                     .stretch_across();
    // Changes the left and right edges only. On the right, 44 units are kept free for the button,
    // which is 40 wide.
    text.set_offsets({kTextLeft, text.offset_min().y},
                     {has_detail ? -44.0f : 0, text.offset_max().y});
    sort_log_cards(row, kTextLeft, entry.cards);
    if (has_detail) {
        // The cards are copied into the action, since the entry may be gone when the button is
        // clicked.
        const auto open = [this, cards = entry.cards, trump = entry.trump] {
            show_meld_detail(cards, trump);
        };
        add_icon_button(row, "InfoButton", {}, "info", open, 40).anchor(kTopRight, {-20, -14});
    }
    ScrollViewObj.scroll->position = 0;
}

// Draws the cards in the order given, without sorting them. Of 14 cards, 10 go on the upper line
// and 4 below: the last has column 3 and lies at x = -10 + 32 * 3 = 86, y = -45. With no cards, no
// "Cards" node is made, which add_meld_row allows for.
void GameLog::sort_log_cards(Node& row, float left, const CardList& cards) const {
    if (cards.empty()) return;
    const auto& lines = *std::ranges::find_if(
        kPictureLines, [&](const auto& each) { return cards.size() <= each.most; });
    Node& holder = row.add("Cards").anchor(kTopLeft, {left + kPictureSize.x / 2, -52});
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const bool upper = i < lines.on_upper_line;
        const auto column = static_cast<float>(upper ? i : i - lines.on_upper_line);
        const Vec2 position{lines.start_x + lines.spacing * column, upper ? 0.0f : -45.0f};
        add_image(holder, "Card", {position, kPictureSize}, face_picture(card_face_, cards[i]));
    }
}

void GameLog::add_game_log_line() {
    add_separator(ScrollViewObj, 16);
}

void GameLog::show_log() {
    GameLogPanel.active = true;
    GameLogButton.active = false;
    ScrollViewObj.scroll->position = 0;
}

void GameLog::close_log() {
    GameLogPanel.active = false;
    GameLogButton.active = true;
    // Offline, an open meld detail outlives the log, also when highlight_player_turn closes the
    // log for the user's turn.
    if (kind_ == TableKind::Online) close_meld_detail();
}

// Rebuilds the popup from scratch at each opening, so rows of the previous melds must go first.
// Without melds it shows a total of 0.
void GameLog::show_meld_detail(const CardList& cards, Trump trump) {
    MeldScrollView.child("Content").destroy_children();
    const auto melds = MeldTallyClass::Meld_Breakdown(cards, trump, table_.rules.double_deck);
    // Seven melds give min(7, 4) = 4, the last height, where the list has to scroll for what does
    // not fit.
    MeldDetailPanel.child("Panel").set_size(
        {475, kDetailHeights[std::min(melds.size(), kDetailHeights.size() - 1)]});
    int total = 0;
    for (const MeldBreakdownClass& meld : melds) {
        add_meld_row(meld.meld_type_display + " (+" + std::to_string(meld.points) + "):",
                     meld.meldcards);
        total += meld.points;
    }
    add_separator(MeldScrollView, 24);
    add_label(add_row(MeldScrollView, "Total", 50), "MeldText", {},
              "Total: " + std::to_string(total) + " meld points",
              {28, theme::kPrimary, FontStyle::Bold})
        .stretch();
    MeldScrollView.scroll->position = 1;
    MeldDetailPanel.active = true;
    // The detail can be opened from a row of the log, whose panel is then still showing.
    MeldDetailPanel.bring_to_front();
}

void GameLog::add_meld_row(std::string_view text, const CardList& cards) {
    constexpr float kMargin = 24;
    constexpr float kZoom = 1.2f;
    // The row grows with the enlarged pictures: 75 becomes 90, and 110 becomes 132.
    Node& row = add_row(MeldScrollView, "MeldDetailRow", row_height(cards) * kZoom);
    add_label(row, "MeldText", {{}, {0, 28}}, text, {.size = 23, .align = kLeft})
        .anchor(kTop, {0, -14})
        .stretch_across(kMargin);
    sort_log_cards(row, kMargin, cards);
    if (Node* pictures = row.find("Cards")) pictures->set_scale(kZoom).anchored_position.y -= 6;
}

// Called by the table's layout whenever the window's shape is worked out again.
void GameLog::place(float button_scale, Spot panel) {
    GameLogButton.set_scale(button_scale);
    put(GameLogPanel.child("Panel"), panel);
}

}  // namespace tresk
