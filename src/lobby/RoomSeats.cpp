/*
 * Draws the three seats of a pre-game room from a Gathering that is owned elsewhere, and lets the
 * host fill or empty them with robots. Nothing here watches that Gathering, so display_players has
 * to be called after it changes. A click on an opponent's seat leads to the player card or to one
 * of two robot popups. clicked_player carries the choice from the opened popup to its confirm
 * button, which starts a request whose answer leads to no more than a log line.
 */
#include "lobby/RoomSeats.h"

#include <algorithm>

#include "core/Account.h"
#include "core/Common.h"
#include "core/Pictures.h"
#include "core/Roster.h"
#include "lobby/LobbyPanel.h"
#include "ui/Popup.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

using Common::tagged;

constexpr std::array kSeatNames{"Player", "Opponent1", "Opponent2"};
constexpr float kSeatDiameter = 124;
constexpr Color BlueInner = theme::kWaiting;
constexpr Color GrayInner = rgb(0x55626E);

// Whose picture a seat shows, so that an uploaded one is downloaded only once.
struct Shown {
    int user_id = 0;
    int avatar_id = 0;

    bool operator==(const Shown&) const = default;
};

// A seat is built once and refilled for each occupant. The plus badge starts hidden;
// display_players switches it for seats 2 and 3 only, so the user's own seat never shows one.
Node& add_seat(Node& panel, std::string name) {
    Node& seat = add_portrait(panel, std::move(name), {}, kSeatDiameter, theme::kPrimary);
    seat.pivot.y = 0.66f;  // hangs clear of the game code
    Node& badge = add_shape(seat, "AddBadge", {{48, 40}, {44, 44}},
                            {.fill = theme::kPrimary, .radius = theme::kRound, .shadow = 4});
    add_icon(badge, "Icon", {{}, {28, 28}}, "plus", theme::kBlack);
    badge.active = false;
    Node& ribbon = add_shape(seat, "wstega", {{0, -74}, {168, 42}},
                             {.fill = theme::kRow, .radius = theme::kRound});
    add_label(ribbon, "Text", {{}, {148, 38}}, "", {.style = FontStyle::Bold});
    return seat;
}

void show_name(Node& seat, std::string_view name) {
    Node& label = seat.child("wstega/Text");
    set_text(label, name);
    // Chosen anew for each text, since names of different lengths take turns in the same ribbon.
    label.text->size = name_font_size(name, {26, 23, 20});
}

// The portrait and the name stay blank until show_robot_panel fills them, so one popup serves
// whichever robot is meant.
Node& add_robot_panel(Node& canvas, std::string name, std::string_view title,
                      std::string_view confirm, Action on_confirm, Action on_cancel) {
    Node& popup = add_question_popup(canvas, std::move(name), {.title = title, .confirm = confirm},
                                     std::move(on_confirm), std::move(on_cancel));
    Node& panel = popup.child("Panel");
    add_portrait(panel, "Portrait", {-90, 10}, kSeatDiameter);
    add_label(panel, "Name", {{90, 10}, {190, 50}}, "", {34, theme::kText, FontStyle::Bold, kLeft});
    return popup;
}

void show_robot_panel(Node& popup, int robot_id, std::string_view name) {
    popup.child("Panel/Portrait/Avatar").image->picture = robot_picture(robot_id);
    set_text(popup.child("Panel/Name"), name);
    popup.active = true;
}

}  // namespace

// The button actions capture this, so the object has to stay at the same address for as long as
// they can run. The closing display_players reads the game at once, so game must already be
// constructed.
RoomSeats::RoomSeats(Scene& scene, Node& panel, const Sounds& sounds, PlayerPanel& player_panel,
                     const Gathering& game)
    : scene_(scene),
      sounds_(sounds),
      player_panel_(player_panel),
      game_(game),
      AddBotPanel(add_robot_panel(
          scene.canvas(), "AddBotPanel", "Add robot?", "Add", [this] { Add_Bot(); },
          [this] { sounds_.button(); })),
      RemoveBotPanel(add_robot_panel(
          scene.canvas(), "RemoveBotPanel", "Remove robot?", "Remove", [this] { Remove_Bot(); },
          [this] { sounds_.button(); })) {
    for (int pos : kSeats) {
        seats_.at(pos - 1) = &add_seat(panel, kSeatNames.at(pos - 1));
        // Only opponents' seats can be clicked. The action copies pos, because the loop variable
        // is gone by the time of a click.
        if (pos != kUserSeat) seat(pos).button = Button{[this, pos] { Show_Player_Info(pos); }};
    }
    display_players();
}

void RoomSeats::place(const Layout& layout) {
    const auto [x, y] = layout.right_opponent;
    // In seat order 1, 2, 3: with right_opponent at {150, 80}, seat 2 goes to {-150, 80} and seat
    // 3 to {150, 80}.
    const std::array positions{Vec2{0, layout.user_y}, Vec2{-x, y}, Vec2{x, y}};
    for (int pos : kSeats) {
        seat(pos).set_scale(layout.scale).anchored_position = positions.at(pos - 1);
    }
}

void RoomSeats::display_user(std::string_view name, int avatar_id) {
    show_name(seat(kUserSeat), name);
    show_avatar(scene_, seat(kUserSeat).child("Avatar"), avatar_id);
}

void RoomSeats::display_players() {
    for (int pos : {2, 3}) {
        const PlayerClass* player = player_at(pos);
        seat(pos).shape->fill = player ? BlueInner : GrayInner;
        seat(pos).child("wstega/Text").text->color = player ? theme::kText : theme::kMuted;
        // Show_Player_Info tests the same condition, so the badge and the click agree on when a
        // robot may be added.
        seat(pos).child("AddBadge").active = !player && game_.may_add_robots();
        if (player) {
            display_player(pos, *player);
        } else {
            display_empty(pos);
        }
    }
}

void RoomSeats::display_player(int pos, const PlayerClass& player) {
    show_name(seat(pos), player.display_name);
    const Shown shown{player.user_id, player.avatar_id};
    // The exchange stores the new occupant and hands back the old one, so one statement both
    // remembers and compares. If user 7 still has avatar 3, the picture is left alone; if the same
    // user now has avatar 4, it is fetched again. The name is refreshed either way.
    if (std::exchange(seat(pos).holder<Shown>(), shown) == shown) return;
    Node& avatar = seat(pos).child("Avatar");
    // For a robot too: it drops a download that was meant for the last occupant.
    show_avatar(scene_, avatar, is_robot(player.user_id) ? 0 : player.avatar_id);
    // Comes after the call above, so that the robot's picture is the last one put in place.
    if (is_robot(player.user_id)) avatar.image->picture = robot_picture(player.user_id);
}

void RoomSeats::display_empty(int pos) {
    show_name(seat(pos), "Waiting...");
    // Matters when the same player comes back: without it display_player would find an equal Shown
    // and leave the empty seat's picture there.
    seat(pos).holder<Shown>() = {};
    show_avatar(scene_, seat(pos).child("Avatar"), 0);
}

// The pointer leads into game_.Players and is good only until that vector changes, so callers use
// it at once and keep a plain number in clicked_player. Null means that nobody sits at pos.
const PlayerClass* RoomSeats::player_at(int pos) const {
    const auto found = std::ranges::find(game_.Players, pos, &PlayerClass::local_position);
    return found == game_.Players.end() ? nullptr : &*found;
}

// Looks the occupant up at the time of the click, so it follows the current game and not the one
// for which the seat was built. An empty seat ignores the click when no robot may be added.
void RoomSeats::Show_Player_Info(int pos) {
    const PlayerClass* player = player_at(pos);
    if (!player) {
        if (game_.may_add_robots()) Show_Add_Bot(pos);
    } else if (is_robot(player->user_id)) {
        Show_Remove_Bot(*player);
    } else {
        player_panel_.show(*player, seat(pos).child("Avatar").image->picture);
    }
}

// The request names only the seat; the service, too, takes the first robot that is free.
void RoomSeats::Show_Add_Bot(int pos) {
    clicked_player = pos;
    int robot_id = 1;
    // Stops at the first id that no player has, or at the last robot if all are taken. With robot
    // 1 seated and robot 2 free it steps once and shows robot 2.
    while (is_robot(robot_id + 1) &&
           std::ranges::count(game_.Players, robot_id, &PlayerClass::user_id) > 0) {
        ++robot_id;
    }
    show_robot_panel(AddBotPanel, robot_id, robot_name(robot_id));
}

void RoomSeats::Show_Remove_Bot(const PlayerClass& robot) {
    // Here the field holds a user id, not a seat, and Remove_Bot relies on that. Both popups share
    // it, so it has to be set before either one opens.
    clicked_player = robot.user_id;
    sounds_.button();
    show_robot_panel(RemoveBotPanel, robot.user_id, robot.display_name);
}

void RoomSeats::Add_Bot() {
    sounds_.button();
    // Seats are numbered here as this user sees them; the service needs its own numbering, which
    // depends on my_position. Remove_Bot has no such step, since it sends a user id.
    const int pos = get_server_position(clicked_player, game_.my_position);
    scene_.start(Send_Add_Bot(pos));
}

void RoomSeats::Remove_Bot() {
    sounds_.button();
    scene_.start(Send_Remove_Bot(clicked_player));
}

std::string RoomSeats::room_fields() const {
    return tagged("game_id", game_.game_id) +
           Account(scene_.prefs(), scene_.device().secrets).sender_fields("user_id");
}

// The seats change with the next check-in, whatever the answer.
Routine RoomSeats::Send_Add_Bot(int pos) {
    auto request = send_request(scene_, "send_add_bot.php", room_fields() + tagged("pos", pos));
    const Answer answer = co_await request;
    scene_.log(answer.failed ? kErrorOccurred : "--------------ADD BOT------------------");
}

// The id is a by-value parameter, so it stays the same across the co_await even if another click
// changes clicked_player meanwhile.
Routine RoomSeats::Send_Remove_Bot(int bot_id) {
    auto request =
        send_request(scene_, "send_remove_bot.php", room_fields() + tagged("bot_id", bot_id));
    const Answer answer = co_await request;
    if (answer.failed) scene_.log(kErrorOccurred);
}

}  // namespace tresk
