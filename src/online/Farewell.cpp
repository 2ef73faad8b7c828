/*
 * Closes the game and handles every way of leaving the table. end_game stops the clocks, announces
 * and reports the result, and then goes by way of the rating prompt or an advert to the summary.
 * Before the end, leaving first asks for confirmation and then tells the service; afterwards it
 * goes straight to the menu. `game_over` in the session decides between the two.
 */
#include "online/Farewell.h"

#include <algorithm>

#include "core/Account.h"
#include "core/Common.h"
#include "core/Roster.h"
#include "core/SceneNames.h"
#include "table/Indicators.h"

namespace tresk {
namespace {

using Common::tagged;

std::string summary_title(const TableView& view, int winner) {
    if (winner == 0) return "It was a tie!";
    return winner == kUserSeat ? "You Won!" : view.get_log_name(winner) + " won!";
}

}  // namespace

Farewell::Farewell(Session& session, Requests& requests, Heartbeat& heartbeat, Social& social,
                   OnlineGameScene& widgets)
    : session_(session),
      view_(session.view),
      requests_(requests),
      heartbeat_(heartbeat),
      social_(social),
      widgets_(widgets) {
    widgets_.confirm_click = [this] { adverts_.show_and_leave(); };
    widgets_.main_menu = [this] { main_menu(); };
    widgets_.play_again = [this] { play_again(); };
    // Tests whether there is a result, not whether it is nonzero: a tie is stored as 0 and still
    // brings the summary back.
    social_.on_confirmation_closed = [this] {
        if (winner_) game_summary();
    };
    // What leaving costs may change while the question is open.
    social_.on_seat_changed = [this] {
        if (widgets_.ConfirmExit.active || widgets_.ConfirmExit2.active) ask_to_leave();
    };
}

void Farewell::end_game() {
    // Set first, because the loops of Check_In and Second_Pulse run until they see it.
    session_.game_over = true;
    heartbeat_.stop_giveup_clock();
    show_plain_names(view_);
    widgets_.chat.Chat_Buttons.active = false;
    // The question of leaving a running game no longer applies, so both forms of it are closed.
    widgets_.ConfirmExit.active = widgets_.ConfirmExit2.active = false;

    const int winner = announce_winner(view_).winner;
    winner_ = winner;
    set_text(widgets_.GameSummary.child("GSWinnerText"), summary_title(view_, winner));
    // A tie, as 0, is not above the user's seat and so gets the same sound as the user's win.
    view_.sounds.play(winner > kUserSeat ? Sound::Lose : Sound::Win);
    Send_Game_Finish(winner);

    // The order of the test matters: the win is counted only when the user is the winner.
    if (winner == kUserSeat && count_win_and_ask_rating(session_.scene.prefs())) {
        session_.start(show_rating());
    } else {
        adverts_.show_after_game();
    }
    session_.scene.device().analytics.log_level_end("OnlineGame");
}

// Each device numbers the seats from its own user, so the local seats are turned into the
// service's positions. Both winner fields carry the same seat, and the other two seats are the
// losers.
void Farewell::Send_Game_Finish(int winner) {
    const auto seat = [&](std::string_view tag, int local) {
        return tagged(tag, get_server_position(local, session_.my_position));
    };
    const auto [loser1, loser2] = losers_to(winner);
    requests_.post(request::kGameFinish, session_.sender() + session_.score_fields() +
                                             seat("winner1", winner) + seat("winner2", winner) +
                                             seat("loser1", loser1) + seat("loser2", loser2));
}

Routine Farewell::show_rating() {
    co_await wait(2.5);
    game_summary();
    co_await wait(0.25);
    session_.scene.device().shell.prompt_rating([] {});
}

void Farewell::game_summary() {
    // With no stored code the public one is assumed, which leads to GameSummary. Any other code
    // leads to PlayAgain.
    const std::string code =
        session_.scene.prefs().get_string(pref::kGameCode, pref::kPublicGameCode);
    (code == pref::kPublicGameCode ? widgets_.GameSummary : widgets_.PlayAgain).active = true;
    social_.show_opponents();
}

void Farewell::play_again() {
    view_.sounds.button();
    session_.scene.load(scenes::kTableWaitingRoom);
}

void Farewell::are_you_sure() {
    session_.game_over ? main_menu() : ask_to_leave();
}

// Sets both panels each time, so calling it again while the question is open swaps one for the
// other. If the last person's seat goes to a robot, ConfirmExit gives way to ConfirmExit2.
void Farewell::ask_to_leave() {
    // Only leaving another person in the lurch counts as abandoned.
    const bool with_person = std::ranges::any_of(kOpponentSeats, [&](int seat) {
        const int user_id = session_.table.seat(seat).player.user_id;
        return user_id > 0 && !is_robot(user_id);
    });
    widgets_.ConfirmExit.active = with_person;
    widgets_.ConfirmExit2.active = !with_person;
    (with_person ? widgets_.ConfirmExit : widgets_.ConfirmExit2).bring_to_front();
}

void Farewell::main_menu() {
    session_.game_over ? session_.scene.load(scenes::kMenu) : session_.start(Send_I_Quit());
}

// The scene stays until the answer has come or failed, and then the menu loads whatever the
// outcome.
Routine Farewell::Send_I_Quit() {
    const std::string text = sender_fields("user_id", session_.user_id, session_.session_key);
    requests_.log_address(request::kQuit, text);
    auto notice = requests_.send(request::kQuit, text);
    const Answer answer = co_await notice;
    session_.scene.log(answer.text);
    co_await wait(0.25);
    session_.scene.load(scenes::kMenu);
}

}  // namespace tresk
