/*
 * Builds the node tree that a table shows and keeps pointers to its parts in TableScene and in one
 * SeatObjects per seat. The constructor passes the same `seats` array from helper to helper:
 * add_scoreboard fills the score labels, add_seat the panel with its bar and portrait, and
 * add_bid_widget the opponents' bid fields. A field is therefore usable only once its helper has
 * run. Buttons are made here without an action, which on_click puts in later, and the bid, trump
 * and meld widgets start hidden.
 */
#include "table/TableScene.h"

#include "core/Common.h"
#include "core/Pictures.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

// `bar` and `area_position` are places within the seat's panel, so moving the panel carries the
// name bar and the card area along.
struct SeatShape {
    std::string_view panel;
    Vec2 anchor;
    Spot bar;
    std::string_view area;
    Vec2 area_position;
};

// In the order of TableScene::seats, so seat number 1 takes the first row. The second row is on
// the left and the third on the right, which add_bid_widget repeats for its own row of opponents.
constexpr std::array<SeatShape, kSeatCount> kSeatShapes{{
    {"PlayerPanel", kBottom, {{140, -8}, {200, 42}}, "PlayerHandArea", {}},
    {"Opponent1Panel", kLeft, {{0, -72}, {172, 40}}, "Opponent1CardsArea", {68, -8}},
    {"Opponent2Panel", kRight, {{-6, -72}, {172, 40}}, "Opponent2CardsArea", {-112, -8}},
}};

// A panel that stays hidden until something sets `active`. Fill, radius and tap blocking come from
// add_panel; only the border colour is replaced, which is possible because add_panel has already
// given the node its shape.
Node& add_widget(Node& canvas, std::string name, Vec2 size) {
    Node& widget = add_panel(canvas, std::move(name), {{}, size});
    widget.shape->border = theme::kPrimary.faded(0.7f);
    widget.active = false;
    return widget;
}

// Hangs everything on seat.Panel, so add_seat must have set that first.
void add_name_bar(SeatObjects& seat, Spot spot) {
    seat.Bar = &add_shape(*seat.Panel, "Bar", spot,
                          {.fill = theme::kWell,
                           .radius = theme::kRound,
                           .border = theme::kWaiting,
                           .border_width = 2.5f});
    seat.SubBar =
        &add_shape(*seat.Bar, "SubBar", {}, {.fill = rgb(0x35609C), .radius = theme::kRound})
             .stretch(4);
    Node& display = seat.Bar->add("NameDisplay").stretch();
    seat.PlayerName =
        &add_label(display, "PlayerName", {}, "", {.size = 24, .style = FontStyle::Bold}).stretch();
    seat.Trump = &add_image(display, "Trump", {{}, {28, 28}}, {}).anchor(kRight, {-24, 0});
    // A child of the bar, not of the panel, so the mark keeps to the bar's corner when a layout
    // moves or resizes the bar.
    seat.MadeBid = &add_shape(*seat.Bar, "MadeBid", {{}, {28, 28}},
                              {.fill = theme::kGreenText, .radius = theme::kRound})
                        .anchor(kTopRight, {-12, 8});
    add_icon(*seat.MadeBid, "Check", {{}, {20, 20}}, "check", theme::kBlack);
}

void add_seat(Node& canvas, SeatObjects& seat, const SeatShape& shape) {
    seat.Panel = &canvas.add(std::string(shape.panel)).anchor(shape.anchor, {});
    add_name_bar(seat, shape.bar);
    // Two nodes here are named "Avatar". The chain under the panel is "Avatar", "Button",
    // "MaskImage", "Avatar": the field Ring holds the outer one, and the field Avatar the inner
    // one, whose picture TableView::picture_of reads. A search by name has to mind which of them
    // it meets.
    seat.Ring = &add_shape(*seat.Panel, "Avatar", {{}, {102, 102}},
                           {.fill = theme::kWaiting, .radius = theme::kRound, .shadow = 8});
    seat.Disc =
        &add_shape(*seat.Ring, "Button", {}, {.fill = theme::kControl, .radius = theme::kRound})
             .stretch(4);
    seat.Avatar =
        &add_image(seat.Disc->add("MaskImage").stretch(2), "Avatar", {}, avatar_picture(0))
             .stretch();
    seat.Avatar->image->round = true;
    seat.Avatar->image->fit = Image::Fit::Cover;
    seat.CardsArea = &seat.Panel->add(std::string(shape.area), shape.area_position);
}

// Settles only the rows. The board has width 0 and every cell x 0, so the captions and the three
// columns lie on top of each other until a layout gives them their width and places.
Node& add_scoreboard(Node& canvas, std::array<SeatObjects, kSeatCount>& seats) {
    Node& board = add_shape(canvas, "Scoreboard", {{}, {0, 165}},
                            {.fill = theme::kPanel.faded(0.92f), .radius = 22, .shadow = 8});
    board.anchor(kTop, {0, -90});
    const auto cell = [&](std::string name, float y, std::string_view text, TextLook look) {
        return &add_label(board, std::move(name), {{}, {94, 34}}, text, look).anchor(kTop, {0, y});
    };
    const TextLook caption{22, theme::kMuted};
    cell("SC_Meld", -60, "Meld", caption);
    cell("SC_Trick", -95, "Trick", caption);
    cell("SC_Score", -130, "Score", caption);
    constexpr std::array<std::string_view, kSeatCount> kColumns{"SC_You", "SC_Opponent1",
                                                                "SC_Opponent2"};
    for (int i = 0; i < kSeatCount; ++i) {
        // Gives the first seat the labels "SC_You", "SC_You_Meld", "SC_You_Trick" and
        // "SC_You_Score".
        const std::string column(kColumns[i]);
        seats[i].SC_Name = cell(column, -25, "You", caption);
        seats[i].SC_Meld = cell(column + "_Meld", -60, "0", {.size = 24});
        seats[i].SC_Trick = cell(column + "_Trick", -95, "0", {.size = 24});
        seats[i].SC_Score =
            cell(column + "_Score", -130, "0", {29, theme::kPrimary, FontStyle::Bold});
    }
    return board;
}

// The controls keep to the bottom, so that the layout may leave out the opponents' row.
Node& add_bid_widget(Node& canvas, std::array<SeatObjects, kSeatCount>& seats) {
    Node& widget = add_widget(canvas, "BidWidget", {440, 300});
    Node& opponents = widget.add("Opponents").anchor(kTop, {0, -44});
    for (const int side : {-1, 1}) {
        // Side -1 is seats[1] and side 1 is seats[2]. The user's seat, seats[0], is passed over,
        // so its BidAvatar and BidText stay null and must be tested before use.
        SeatObjects& seat = seats[side < 0 ? 1 : 2];
        const auto x = static_cast<float>(side);
        // The pointer kept is that of the picture inside the portrait, not of the portrait node
        // "BidAvatar" itself. For the left seat the portrait stands at x -166 and the text at -86,
        // aligned left so that it begins beside the portrait.
        seat.BidAvatar = &add_portrait(opponents, "BidAvatar", {166 * x, 0}, 60).child("Avatar");
        seat.BidText = &add_label(opponents, "BidText", {{86 * x, 0}, {84, 40}}, "",
                                  {26, theme::kMuted, FontStyle::Bold, side < 0 ? kLeft : kRight});
    }
    // No field holds the controls or "Bid_Text"; they are reached through the widget by these
    // names, so a renamed node must be renamed wherever it is looked up.
    add_icon_button(widget, "Minus_Button", {}, "minus", {}, 76).anchor(kBottom, {-130, 172});
    add_label(widget, "Bid_Text", {{}, {170, 110}}, "", {.size = 84, .style = FontStyle::Bold})
        .anchor(kBottom, {0, 172});
    add_icon_button(widget, "Plus_Button", {}, "plus", {}, 76).anchor(kBottom, {130, 172});
    add_button(widget, "Player_Pass", {{}, {184, 74}}, "Pass", {}).anchor(kBottom, {-100, 62});
    add_button(widget, "Bid_Button", {{}, {184, 74}}, "Bid", {}, ButtonStyle::Primary)
        .anchor(kBottom, {100, 62});
    return widget;
}

Node& add_trump_widget(Node& canvas) {
    Node& widget = add_widget(canvas, "TrumpWidget", {340, 300});
    for (const Suit suit : kSuits) {
        const int index = static_cast<int>(suit);
        const bool red = is_red(suit);
        // Red suits go right and black ones left, the first two suits above and the others below.
        // Each suit gets a place of its own only while both pairs hold one red and one black suit.
        // Centres 156 apart with buttons 140 wide leave a gap of 16, and 136 apart with 120 high
        // leave 16 again.
        const Spot spot{{red ? 78.0f : -78.0f, index < 2 ? 68.0f : -68.0f}, {140, 120}};
        Node& button = add_shape(widget, Common::suit_name(suit) + "Button", spot,
                                 {.fill = theme::kCard, .radius = theme::kControlRadius});
        // on_click writes through `button`, so the Button has to exist here although it does
        // nothing yet.
        button.button = Button{};
        add_image(button, "Suit", {{}, {84, 84}}, suit_picture(suit)).image->tint =
            red ? theme::kRed : theme::kBlack;
    }
    return widget;
}

}  // namespace

Node& add_meld_widget(Node& canvas, std::string name) {
    Node& widget = add_widget(canvas, std::move(name), {475, 400});
    widget.layer = Layer::Popup;
    add_portrait(widget, "MeldAvatar", {}, 112, theme::kPrimary).anchor(kTop, {0, -80});
    add_label(widget, "MeldText", {{}, {430, 50}}, "", {.size = 29, .style = FontStyle::Bold})
        .anchor(kTop, {0, -170});
    // An empty node without a size, to be the parent of the cards that are shown.
    widget.add("MeldWidgetCards", {0, -32});
    add_button(widget, "DismissButton", {{}, theme::kButtonSize}, "OK", {}, ButtonStyle::Primary)
        .anchor(kBottom, {0, 64});
    add_icon_button(widget, "MeldInfoButton", {}, "info", {}).anchor(kBottom, {165, 64});
    return widget;
}

// Keeps plain pointers to nodes that belong to the scene, so the object must not be used after the
// scene has gone or a node has been destroyed.
TableScene::TableScene(Scene& scene) : MainCanvas(&scene.canvas()) {
    Node& canvas = *MainCanvas;
    add_background(scene);
    Scoreboard = &add_scoreboard(canvas, seats);
    WidowArea = &canvas.add("WidowArea");
    // Runs from the last seat to the first, so the user's panel is added after the opponents'
    // panels.
    for (int i = kSeatCount - 1; i >= 0; --i) add_seat(canvas, seats[i], kSeatShapes[i]);
    TrickArea = &canvas.add("TrickArea");
    userDirections =
        &add_label(canvas, "userDirections", {{}, {490, 84}}, "", {.style = FontStyle::Bold});
    SubDirections =
        &add_label(canvas, "SubDirections", {{}, {490, 32}}, "", {22, theme::kText.faded(0.8f)});
    PassCardsButton = &add_button(canvas, "PassCardsButton", {{}, {240, 76}}, "Discard", {},
                                  ButtonStyle::Primary);
    BidWidget = &add_bid_widget(canvas, seats);
    TrumpWidget = &add_trump_widget(canvas);
    MeldWidget = &add_meld_widget(canvas, "MeldWidget");
    DeckArea = &canvas.add("DeckArea");
}

}  // namespace tresk
