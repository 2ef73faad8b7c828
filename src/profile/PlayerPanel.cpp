/*
 * Shows a player's figures in a popup and asks for confirmation before befriending or blocking.
 * show fills the popup; its buttons call ask, which swaps it for a confirmation that ends in
 * confirm or cancel. Another screen can call ask directly, as the inbox does. player_ is the
 * player whom all these steps are about, and asked_from_panel_ tells cancel whether there is a
 * popup to go back to.
 */
#include "profile/PlayerPanel.h"

#include <array>

#include "core/Account.h"
#include "core/Common.h"
#include "core/Pictures.h"
#include "core/Roster.h"
#include "ui/Popup.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

constexpr double kOpenSeconds = 5;
constexpr float kFigureStep = 48;
// Both the height that the panel starts with and the depth of the first figure below its top.
constexpr float kFiguresTop = 290;
// The distance from one button to the next, so the gap between them is 82 - 68 = 14.
constexpr float kButtonStep = 82;
constexpr float kButtonHeight = 68;

// The trend must stay last, since add_figures leaves out the last entry when percentages are off.
// show_figures finds the labels by the names on the left.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kFigures{{
    {"PlayerInfoRating", "Rating"},
    {"PlayerInfoWins", "Wins"},
    {"PlayerInfoLosses", "Losses"},
    {"PlayerInfoPenalty", "Abandoned"},
    {"PlayerInfoTrend", "Trend"},
}};

// The prefix tells the name labels apart: "PlayerInfo" gives "PlayerInfoName", and an empty one
// gives "Name". The depth is measured down from the top of the panel.
void add_person(Node& panel, const std::string& prefix, float depth) {
    add_portrait(panel, "Portrait", {}, 140, theme::kPrimary).anchor(kTop, {0, -depth});
    add_label(panel, prefix + "Name", {{}, {400, 54}}, "", {36, theme::kText, FontStyle::Bold})
        .anchor(kTop, {0, -depth - 108});
}

}  // namespace

PlayerPanel::PlayerPanel(Scene& scene, const Sounds& sounds, Options options)
    : scene_(scene),
      sounds_(sounds),
      options_(options),
      PlayerInfoPanel(add_popup(scene.canvas(), "PlayerInfoPanel", {460, kFiguresTop}, {},
                                [this] { PlayerInfoPanel.active = false; })),
      AddFriend(add_confirmation(Relation::Friend)),
      BlockUser(add_confirmation(Relation::Blocked)) {
    Node& panel = PlayerInfoPanel.child("Panel");
    add_close_button(panel, [this] { Close_Player_Info(); });
    add_person(panel, "PlayerInfo", 110);
    // The figures must come before the buttons, which start at the height that the panel has
    // reached by then.
    add_figures();
    add_buttons();
}

// Each row makes the panel longer.
void PlayerPanel::add_figures() {
    Node& panel = PlayerInfoPanel.child("Panel");
    for (std::size_t i = 0; i < kFigures.size() - (options_.percentages ? 0 : 1); ++i) {
        const auto [name, caption] = kFigures[i];
        // The panel's current height serves as the position of the next row. Rows start at 290 and
        // follow 48 apart, so four leave a height of 482 and five one of 530.
        const Vec2 position{0, -panel.size_delta.y};
        const Spot row{{}, {350, 40}};
        add_label(panel, "Caption", row, caption, {.color = theme::kMuted, .align = kLeft})
            .anchor(kTop, position);
        add_label(panel, std::string(name), row, "", {.style = FontStyle::Bold, .align = kRight})
            .anchor(kTop, position);
        panel.size_delta.y += kFigureStep;
    }
}

void PlayerPanel::add_buttons() {
    Node& panel = PlayerInfoPanel.child("Panel");
    Node& buttons = panel.add("Buttons").anchor(kTop, {0, 6 - panel.size_delta.y});
    buttons.pivot = kTop;
    buttons.list = VerticalList{.spacing = kButtonStep - kButtonHeight};
    const auto add = [&](std::string name, std::string_view caption, std::string_view icon,
                         Action action) {
        Node& button = add_button(buttons, std::move(name), {{}, {350, kButtonHeight}}, caption,
                                  std::move(action));
        with_icon(button, icon);
    };
    // Makes the action for a button. The flag is set after ask, because ask clears it.
    const auto asking = [this](Relation relation) {
        return [this, relation] {
            ask(relation, player_, PlayerInfoPanel.child("Panel/Portrait/Avatar").image->picture);
            asked_from_panel_ = true;
        };
    };
    // A button that the options leave out is not created at all, which is why show_buttons looks
    // for it with find and skips it if there is none.
    if (options_.friend_button)
        add("FriendButton", "Add Friend", "person-add", asking(Relation::Friend));
    if (options_.block_button) add("BlockButton", "Block", "block", asking(Relation::Blocked));
    if (options_.page_button)
        add("ViewOnline", "View Online", "globe", [this] { open_player_page(scene_, player_); });
}

// Builds either confirmation; the relation decides the name, wording and colour. Cancel button and
// closer both end in cancel, so on_cancelled is called either way.
Node& PlayerPanel::add_confirmation(Relation relation) {
    const bool befriend = relation == Relation::Friend;
    Node& popup = add_popup(scene_.canvas(), befriend ? "AddFriend" : "BlockUser", {470, 470},
                            befriend ? "Add friend?" : "Block player?");
    Node& panel = popup.child("Panel");
    add_person(panel, "", 176);
    add_button(panel, "CancelButton", {{-108, -165}, theme::kButtonSize}, "Cancel",
               [this] { cancel(); });
    add_button(
        panel, "ConfirmButton", {{108, -165}, theme::kButtonSize}, befriend ? "Add" : "Block",
        [this, relation] { confirm(relation); },
        befriend ? ButtonStyle::Primary : ButtonStyle::Danger);
    popup.closer = Closer{[this] { cancel(); }};
    return popup;
}

void PlayerPanel::show(const PlayerClass& player, const Picture& picture) {
    player_ = player;
    Node& image = PlayerInfoPanel.child("Panel/Portrait/Avatar");
    // Without a picture the silhouette stands in until show_avatar has the player's own.
    show_picture(image, picture.empty() ? avatar_picture(0) : picture);
    if (picture.empty()) show_avatar(scene_, image, player.avatar_id);
    show_figures();
    show_buttons();
    PlayerInfoPanel.active = true;
    PlayerInfoPanel.bring_to_front();
    sounds_.button();
    // The number is raised for each opening, so that a timer can tell whether it belongs to the
    // latest one.
    if (options_.closes_itself) scene_.start(Wait_Close_Player_Info(++openings_));
}

void PlayerPanel::show_buttons() {
    Node& panel = PlayerInfoPanel.child("Panel");
    Node& buttons = panel.child("Buttons");
    const auto user_id = Account(scene_.prefs(), scene_.device().secrets).user_id();
    for (const auto& [name, relation] :
         {std::pair{"FriendButton", Relation::Friend}, {"BlockButton", Relation::Blocked}}) {
        Node* button = buttons.find(name);
        if (!button) continue;
        // Hidden without an account and on the user's own panel. For a robot, or a player who
        // already has this relation, the button stays visible but cannot be pressed.
        button->active = user_id && player_.user_id != user_id;
        button->button->interactable = !is_robot(player_.user_id) && !is(relation, player_.user_id);
    }
    // Worked out anew on each showing, so the height does not add up over several. With five
    // figures the buttons start at 6 - 530 = -524, which gives 544, and two visible buttons make
    // it 544 + 2 x 82 = 708.
    panel.size_delta.y = 20 - buttons.anchored_position.y;
    for (const auto& button : buttons.children()) {
        if (button->active) panel.size_delta.y += kButtonStep;
    }
}

void PlayerPanel::show_figures() {
    const Node& panel = PlayerInfoPanel.child("Panel");
    // The percentage is the share of the first number in the sum of both, so wins and losses are
    // passed in opposite order for the two labels.
    const auto count = [&](int games, int others) {
        return std::to_string(games) +
               (options_.percentages ? " (" + format_percent(games, others) + ")" : "");
    };
    set_text(panel.child("PlayerInfoName"), player_.display_name);
    set_text(panel.child("PlayerInfoRating"), std::to_string(player_.rating));
    set_text(panel.child("PlayerInfoWins"), count(player_.wins, player_.losses));
    set_text(panel.child("PlayerInfoLosses"), count(player_.losses, player_.wins));
    set_text(panel.child("PlayerInfoPenalty"), std::to_string(player_.abandoned));
    // Without percentages add_figures made no label for the trend, so there is nothing to fill.
    if (options_.percentages) set_text(panel.child("PlayerInfoTrend"), format_trend(player_.trend));
}

void PlayerPanel::Close_Player_Info() {
    if (options_.closes_itself) sounds_.button();  // the profile and the statistics are silent
    PlayerInfoPanel.active = false;
}

Routine PlayerPanel::Wait_Close_Player_Info(int opening) {
    co_await wait(kOpenSeconds);
    // If the panel is opened again after 3 seconds, the first timer ends at 5 with an old number
    // and does nothing; the second closes the panel at 8.
    if (opening == openings_) PlayerInfoPanel.active = false;
}

void PlayerPanel::ask(Relation relation, const PlayerClass& player, const Picture& picture) {
    player_ = player;
    // Clearing the flag here makes a direct call the normal case; the panel's own buttons set it
    // again afterwards.
    asked_from_panel_ = PlayerInfoPanel.active = false;
    Node& popup = relation == Relation::Friend ? AddFriend : BlockUser;
    set_text(popup.child("Panel/Name"), player_.display_name);
    popup.child("Panel/Portrait/Avatar").image->picture = picture;
    popup.active = true;
    popup.bring_to_front();
}

void PlayerPanel::confirm(Relation relation) {
    AddFriend.active = BlockUser.active = false;
    // Marked before the request is sent, so the button is disabled at the next showing whatever
    // the service answers.
    mark(relation, player_.user_id);
    send_add(scene_, relation, player_.user_id, options_.game_id);
    // The callbacks are optional, so both are tested before the call.
    if (on_confirmed) on_confirmed(relation, player_);
}

void PlayerPanel::cancel() {
    AddFriend.active = BlockUser.active = false;
    // During a game the panel would only be in the way.
    PlayerInfoPanel.active = asked_from_panel_ && !options_.game_id;
    if (on_cancelled) on_cancelled();
}

void PlayerPanel::load(Relation relation) {
    scene_.start(Get_Related(relation));
}

Routine PlayerPanel::Get_Related(Relation relation) {
    auto request = request_relations(scene_, relation);
    const Answer answer = co_await request;
    // Each record names one user to mark. Nothing is unmarked here, so an answer without records
    // changes nothing.
    for (const std::string& record : Common::split_records(answer.text)) {
        mark(relation, Common::get_xml_int(record, "u"));
    }
}

std::string format_percent(int wins, int losses) {
    // This also covers a player without any games, for whom the division below would be by zero.
    if (wins <= 0) return "0%";
    // Rounded down, so 2 wins and 1 loss give 66% and 33%. The 64-bit numbers keep the product and
    // the sum from overflowing, and negative losses count as none.
    return std::to_string(std::int64_t{100} * wins / (std::int64_t{wins} + std::max(losses, 0))) +
           "%";
}

std::string format_trend(int trend) {
    // A negative trend means that there is no value. Others are doubled to make a percentage: 35
    // is shown as 70%.
    return trend < 0 ? "N/A" : std::to_string(std::int64_t{2} * trend) + "%";
}

}  // namespace tresk
