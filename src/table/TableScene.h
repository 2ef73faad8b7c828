#pragma once

#include <array>

#include "core/TableState.h"
#include "ui/Kit.h"

namespace tresk {

struct SeatObjects {
    Node* Panel;
    Node* Ring;
    Node* Disc;
    Node* Avatar;
    Node* Bar;
    Node* SubBar;
    Node* MadeBid;
    Node* PlayerName;
    Node* Trump;
    Node* CardsArea;

    // Its column of the scoreboard.
    Node* SC_Name;
    Node* SC_Meld;
    Node* SC_Trick;
    Node* SC_Score;

    // In the bid widget; the user has neither.
    Node* BidAvatar = nullptr;
    Node* BidText = nullptr;
};

// The objects that both tables show. The controllers bind the buttons.
struct TableScene {
    explicit TableScene(Scene& scene);

    SeatObjects& seat(int number) {
        return seats.at(is_seat(number) ? number - 1 : kSeatCount - 1);
    }

    Node* MainCanvas;
    std::array<SeatObjects, kSeatCount> seats{};
    Node* Scoreboard;
    Node* DeckArea;
    Node* TrickArea;
    Node* WidowArea;
    Node* userDirections;
    Node* SubDirections;
    Node* PassCardsButton;
    Node* BidWidget;
    Node* TrumpWidget;
    Node* MeldWidget;
};

// A panel for one seat's melds, with the children "MeldAvatar", "MeldText", "MeldWidgetCards",
// "MeldInfoButton" and "DismissButton".
Node& add_meld_widget(Node& canvas, std::string name);

// Binds a button that was built without its action.
inline void on_click(Node& button, Action action) {
    button.button->on_click = std::move(action);
}

}  // namespace tresk
