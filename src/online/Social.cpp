/*
 * Seats the players, shows their names and portraits, and offers to befriend or block them. Two
 * records exist for a seat: the table's player, which changes when a robot takes over, and the
 * entry in `Players`, which keeps whoever sat down first. Names on the table come from the former,
 * while the panel and the relation buttons use the latter, so a person who has left can still be
 * befriended or blocked.
 */
#include "online/Social.h"

#include "core/Pictures.h"
#include "core/Roster.h"
#include "core/SeatedPlayers.h"
#include "table/Indicators.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

constexpr double kNoticeSeconds = 4;

void show_face(const Node& card, std::string_view name, const Picture& picture) {
    set_text(card.child("Name"), name);
    card.child("Portrait/Avatar").image->picture = picture;
}

}  // namespace

Social::Social(Session& session, OnlineGameScene& widgets)
    : session_(session),
      widgets_(widgets),
      panel_(session.scene, session.view.sounds,
             {.friend_button = true,
              .block_button = true,
              .closes_itself = true,
              .game_id = session.game_id}) {
    // The lambdas look `on_confirmation_closed` up when they run, so it may be set after
    // construction, but it has to be set before a confirmation can close.
    panel_.on_cancelled = [this] { on_confirmation_closed(); };
    panel_.on_confirmed = [this](Relation, const PlayerClass&) { on_confirmation_closed(); };
    for (const int seat : kOpponentSeats) {
        // The person is looked up at the click, so the panel gets the picture that has arrived by
        // then.
        session_.view.objects.seat(seat).Disc->button =
            Button{[this, seat] { panel_.show(person(seat).player, person(seat).picture); }};
    }
}

bool Social::load_player_panels() {
    const auto players = read_seated_players(session_.scene.prefs().get_string(pref::kPlayers));
    if (!players) return false;
    for (const PlayerClass& player : *players) seat_player(player);
    // The players are seated before this check, so a false result can leave the table already
    // filled.
    return person(kUserSeat).player.server_table_position == session_.my_position;
}

void Social::seat_player(const PlayerClass& player) {
    const int seat = player.local_position;
    session_.table.seat(seat).player = player;
    // This is only the picture the avatar holds now; `shown` replaces it once the right one is
    // there.
    person(seat) = {player, avatar(seat).image->picture};
    if (player.is_friend) panel_.mark(Relation::Friend, player.user_id);
    if (player.is_blocked) panel_.mark(Relation::Blocked, player.user_id);
    show_name(seat);

    // Runs once a seat's picture is up. `avatars_ready` compares this count with the number of
    // seats, so robots, which load nothing, have to be counted as well.
    const Action shown = [this, seat] {
        person(seat).picture = avatar(seat).image->picture;
        ++avatars_loaded;
    };
    if (is_robot(player.user_id)) {
        show_robot(seat, player.user_id);
        shown();
    } else {
        show_avatar(session_.scene, avatar(seat), player.avatar_id,
                    {.fall_back = false, .on_shown = shown});
    }
}

void Social::show_name(int seat) {
    TableView& view = session_.view;
    show_plain_name(view, seat);
    if (seat == kUserSeat) return;
    view.objects.seat(seat).PlayerName->text->size =
        name_font_size(view.get_log_name(seat), {26, 23, 20});
}

void Social::show_robot(int seat, int robot_id) {
    show_avatar(session_.scene, avatar(seat), 0);  // drops a photo that is still on its way
    avatar(seat).image->picture = robot_picture(robot_id);
}

// The order matters: the departed player's name and picture go into the notice before the lines
// below overwrite both. `Players` is left alone, so the notice's buttons still mean the one who
// left.
void Social::replace_bot(int seat, int robot_id, const std::string& robot_name) {
    const Node& notice = widgets_.BotMessage;
    PlayerClass& player = session_.table.seat(seat).player;
    show_face(notice.child("Departed"), player.display_name, avatar(seat).image->picture);
    set_text(notice.child("ReplaceText"),
             player.display_name + " was removed from the game and replaced with a robot...");
    offer_relations(notice, seat);

    player.user_id = robot_id;
    player.display_name = robot_name;
    show_name(seat);
    if (is_robot(robot_id)) show_robot(seat, robot_id);
    show_face(notice.child("Robot"), robot_name, avatar(seat).image->picture);

    widgets_.BotMessage.active = true;
    // Each notice gets its own number, so an older timer can't close a newer notice. If a second
    // one opens 3 seconds after the first, the first timer wakes at 4 seconds, sees number 2 and
    // does nothing; the second closes the notice at 7.
    session_.start(Wait_Close_Bot_Message(++notices_));
    on_seat_changed();
}

Routine Social::Wait_Close_Bot_Message(int notice) {
    co_await wait(kNoticeSeconds);
    if (notice == notices_) widgets_.BotMessage.active = false;
}

void Social::show_opponents() {
    for (const int seat : kOpponentSeats) {
        const Node& card = widgets_.summary_card(seat);
        const PlayerClass& seated = session_.table.seat(seat).player;
        const PlayerClass& first = person(seat).player;
        show_face(card, seated.display_name, avatar(seat).image->picture);
        // A different user id means that the seat has changed hands, so the card also names the
        // person the newcomer plays for.
        set_text(card.child("Note"),
                 seated.user_id == first.user_id ? "" : "for " + first.display_name);
        offer_relations(card, seat);
    }
}

void Social::offer_relations(const Node& card, int seat) {
    const int id = person(seat).player.user_id;
    for (const auto& [name, relation] :
         {std::pair{"AddFriendButton", Relation::Friend}, {"BlockButton", Relation::Blocked}}) {
        // `which` copies the relation, because the bindings refer to a list that is gone after the
        // loop. The flag is true only for a human who doesn't have this relation yet.
        card.child(name).button = Button{[this, seat, which = relation] { ask(which, seat); },
                                         !is_robot(id) && !panel_.is(relation, id)};
    }
}

void Social::ask(Relation relation, int seat) {
    widgets_.BotMessage.active = widgets_.GameSummary.active = false;
    panel_.ask(relation, person(seat).player, person(seat).picture);
}

}  // namespace tresk
