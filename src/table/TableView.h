#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "profile/TopMenu.h"
#include "table/GameLog.h"
#include "table/TableScene.h"
#include "ui/Card.h"
#include "ui/Sounds.h"

namespace tresk {

// Values of `TableView::state`. Offline, 1 to 5 are the checkpoints of a hand.
constexpr int kBeforeDeal = 0;
constexpr int kDealt = 1;
constexpr int kGameOver = 10;

// Of the direction text and the line beneath it.
struct DirectionsAt {
    float y;
    float sub_y;
};

struct CardMetrics {
    int cards_across = 1;
    float card_scale = 1;
    float card_hor_space = 0;
    float card_ver_space = 0;
    float player_hand_left = 0;
};

// A table on screen: its objects, and the flags by which its routines take turns. The layout,
// the flights, the indicators and the steps of a hand are functions of it.
struct TableView {
    TableView(Scene& owner, TableState& shown, TableKind table_kind,
              const std::vector<TopMenu::Entry>& menu_entries);

    bool online() const { return kind == TableKind::Online; }
    Card& card(PlayingCard which) { return cards.at(which.id); }
    CardList& user_hand() { return table.seat(kUserSeat).hand; }
    const std::string& get_log_name(int seat) const { return table.seat(seat).name(); }
    // "Your", or the seat's name with "'s".
    std::string get_turn_name(int seat) const;
    const Picture& picture_of(int seat) { return objects.seat(seat).Avatar->image->picture; }
    // "You" and the user's verb, or the seat's name and the other verb.
    std::string tell(int seat, std::string_view of_user, std::string_view of_other) const;

    void direct(std::string_view text) const { set_text(*objects.userDirections, text); }
    const std::string& directions() const { return objects.userDirections->text->text; }
    // A row of the game log that begins with the seat's name.
    void log_info(int seat, std::string_view deed, const CardList& shown_cards = {},
                  Trump trump = {});
    // A line that only the offline table writes to the debug log.
    void trace(std::string_view line) const;
    Wait steps(int count) const { return wait(static_cast<double>(count) * delay); }

    // Piles up the cards of `Deck`, face down, and hides any others.
    void stack_deck();
    void hide_cards(const CardList& hidden);
    // Clears what the last hand left on screen.
    void reset_widgets();
    // The frame's taps and window shape. True on the back key.
    bool update();

    Scene& scene;
    TableState& table;
    const TableKind kind;
    Sounds sounds;
    TableScene objects;
    GameLog log;
    TopMenu& menu;
    std::vector<Card> cards;  // by id
    std::function<void(PlayingCard)> OnCardClick;

    float aspect = 0;
    CardMetrics metrics;
    std::optional<DirectionsAt> result_at;  // kept by every layout until the next hand

    int state = kBeforeDeal;
    double delay = 0;  // seconds of one animation step
    int cards_moving = 0;
    bool dealing = false;
    bool canSelect = false;     // a tap chooses a card to bury
    bool canDiscard = false;    // a tap plays a card
    bool waiting = false;       // a tap anywhere goes on
    bool meld_waiting = false;  // only the meld widget's button goes on
};

}  // namespace tresk
