/*
 * Carries an offline game from loading to its end: it resumes a checkpoint or deals a new hand,
 * saves as the hand goes on, and at the end records the result and offers another game. Two texts
 * hold the progress: game_string, the last checkpoint, which is also in the preferences, and
 * undo_data, the one before it. Undo puts the older text in the preferences and loads the scene
 * again, so undoing and resuming share the path through load_game and resume.
 */
#include "offline/maingame.h"

#include <algorithm>

#include "core/Account.h"
#include "core/GameStats.h"
#include "core/Pictures.h"
#include "core/Roster.h"
#include "core/SceneNames.h"
#include "offline/HandFlow.h"
#include "table/Dealing.h"
#include "table/Indicators.h"
#include "table/TableLayout.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

constexpr int kPromptsBetweenOnlineOffers = 9;
constexpr int kOpenSingleDeckTable = 3;
constexpr int kOpenDoubleDeckTable = 4;

// Higher speeds give shorter steps: speed 0 gives 105 / 3000 + 0.001 = 0.036 and speed 50 about
// 0.019. From 93 up the floor of 0.005 holds.
double step_for_speed(int speed) {
    return std::max(0.005, (105.0 - speed) / 3000 + 0.001);
}

// Log entries do not save the separator lines, so replay_log infers them from these words. A
// change to the wording of the bid messages must be made here too.
bool is_followed_by_line(std::string_view text) {
    return text.find("made the bid") != text.npos || text.find("make the bid") != text.npos;
}

}  // namespace

void maingame::Start() {
    load_game();
    adverts_.RequestInterstitial();
}

void maingame::Update() {
    const bool back = view_.update();
    for (Node* panel : {PlayAgain, PlayOnline}) place_ending_panel(view_, *panel);
    if (back) main_menu();
}

void maingame::load_game() {
    // Rules and players go into table_ before any reading, because read_saved_game checks the
    // cards against those rules and keeps both in its result.
    table_.rules = offline_house_rules(prefs_);
    undoOn = prefs_.get_int(pref::kUndoOn) != 0;
    view_.delay = step_for_speed(load_card_speed(prefs_));
    game_string = prefs_.get_string(pref::kCurrentGame);
    seat_players();
    Reset();

    if (holds_checkpoint(game_string)) {
        // The table is passed by value, so a failed reading leaves table_ as Reset left it, ready
        // for a new deal.
        if (auto saved = read_saved_game(game_string, table_))
            return scene_.start(load_table(*std::move(saved)));
        // The damaged text is kept under its own key before kCurrentGame is overwritten.
        prefs_.set_string(pref::kDamagedGame, game_string);
        game_string = opponents_after_damage(game_string, scene_.device().random);
        prefs_.set_string(pref::kCurrentGame, game_string);
        // Seated again, since a missing name may have been replaced by a drawn one.
        seat_players();
        show_plain_names(view_);
        show_notice(scene_, "The saved game is damaged, so a new one starts.");
    }
    scene_.start(deal_cards(scene_.device().random.range(1, kSeatCount + 1)));
}

void maingame::seat_players() {
    table_.seat(kUserSeat).player.display_name =
        Account(prefs_, scene_.device().secrets).player_name();
    for (const int number : {2, 3}) {
        Seat& seat = table_.seat(number);
        seat.player.display_name = saved_opponent(game_string, number);
        const auto index = roster_index(seat.name());
        // A name outside the roster keeps the character and picture that the seat already has.
        if (!index) continue;
        seat.character = kRoster.at(*index).character;
        view_.objects.seat(number).Avatar->image->picture = opponent_picture(*index);
    }
}

void maingame::Reset() {
    undo_data.clear();
    undoButton->active = false;
    table_.reset_hand();
    view_.reset_widgets();
    view_.stack_deck();
}

// The saved game is taken by value so that it lives in the routine's own frame; the log is still
// needed after the wait for the picture.
Routine maingame::load_table(SavedGame saved) {
    scene_.log(game_string);
    // Assigned in place, because view_ was built on this same table_.
    table_ = saved.table;
    view_.state = saved.game_state;
    view_.stack_deck();
    size_objects(view_);
    show_points(view_);
    // The rows of the log keep the picture that the seat shows when they are made.
    auto picture = wait_for_pictures([this] { return avatar_.avatar_loaded; }, 4, 0.25);
    co_await picture;
    replay_log(saved.log);
    resume();
}

void maingame::replay_log(const std::vector<GameLogClass>& entries) {
    for (const GameLogClass& entry : entries) {
        view_.log.log_info(entry.user_id, view_.picture_of(entry.user_id), entry.log_text,
                           entry.cards, entry.trump);
        if (is_followed_by_line(entry.log_text)) view_.log.add_game_log_line();
    }
}

// Enters the hand at the step that follows the checkpoint, after putting back what the earlier
// steps would have shown.
void maingame::resume() {
    if (view_.state == kAfterHand) return next_hand();
    view_.direct(view_.state == kTrickStart ? "Resuming, last turn..."
                                            : "Resuming, previous turn...");
    if (view_.state == kAfterDeal) return start_bidding();

    update_bid(view_, table_.high_bidder, table_.current_bid);
    if (table_.trump) set_trump_icon(view_);
    if (view_.state == kTrickStart) return next_trick_turn();
    highlight_player_turn(view_);
    if (view_.state == kAfterBidding) return scene_.start(widow_and_burying());
    // Just kAfterBurying is left here. No trump means that the user has buried but not yet named
    // one, so the choice is offered again.
    table_.trump ? scene_.start(melds()) : show_trump_widget(view_);
}

void maingame::save_game(Checkpoint game_state) {
    view_.state = game_state;
    // The new text is built first; exchange then stores it and hands the former checkpoint to
    // undo_data. The undo button is left as it is.
    undo_data =
        std::exchange(game_string, saved_game_text(game_state, table_, view_.log.entries()));
    prefs_.set_string(pref::kCurrentGame, game_string);
}

void maingame::save_and_offer_undo(Checkpoint game_state) {
    save_game(game_state);
    undoButton->active = undoOn && !undo_data.empty();
}

// Nothing is rolled back in memory: the scene loads again and rebuilds the table from the older
// text.
void maingame::undo_click() {
    prefs_.set_string(pref::kCurrentGame, undo_data);
    scene_.load(scenes::kTable);
}

void maingame::end_game() {
    // Off before the checkpoint is removed, as an undo would write an unfinished game back.
    undoButton->active = false;
    place_result_directions(view_, {-100, -125});
    const int winner = announce_winner(view_).winner;
    const auto record_name = [&](int seat) {
        // The user's results go under a fixed name, so they do not depend on the display name.
        return seat == kUserSeat ? kUserRecordName : std::string_view(table_.seat(seat).name());
    };
    // With winner 0 neither a win nor a loss is recorded.
    if (winner != 0) {
        save_win(prefs_, record_name(winner));
        for (const int seat : losers_to(winner))
            save_losses(prefs_, record_name(seat), &scene_.device().log);
    }
    prefs_.remove(pref::kCurrentGame);

    if (winner == kUserSeat) view_.sounds.play(Sound::Win);
    // The order of the test matters: count_win_and_ask_rating runs just for the user's own wins.
    if (winner == kUserSeat && count_win_and_ask_rating(prefs_)) {
        scene_.start(show_rating());
    } else {
        adverts_.show_after_game();
    }
    scene_.device().analytics.log_level_end("MainGame");
}

Routine maingame::show_rating() {
    co_await wait(2.75);
    scene_.device().shell.prompt_rating(scene_.callback<>([this] { play_again_prompt(); }));
}

void maingame::play_again_prompt() {
    bool offer_online = false;
    if (!prefs_.has(pref::kPlayedOnlineGame) && scene_.device().shell.network_reachable()) {
        // The counter starts at 1, so the first prompt that gets here offers an online game. The
        // offer sets it to 9; the next eight prompts count down to 1, and the ninth offers again.
        // Offline prompts leave it alone.
        const int prompts_left = prefs_.get_int(pref::kWaitAskOnline, 1);
        offer_online = prompts_left <= 1;
        prefs_.set_int(pref::kWaitAskOnline,
                       offer_online ? kPromptsBetweenOnlineOffers : prompts_left - 1);
    }
    (offer_online ? PlayOnline : PlayAgain)->active = true;
}

void maingame::play_again() {
    view_.sounds.button();
    // end_game has removed the saved text, so the names are written back to keep the same
    // opponents.
    prefs_.set_string(pref::kCurrentGame,
                      opponents_only_text(table_.seat(2).name(), table_.seat(3).name()));
    scene_.load(scenes::kTable);
}

void maingame::play_online() {
    prefs_.remove(pref::kGameCode);
    prefs_.remove(pref::kGameId);
    prefs_.set_int(pref::kPublicTableId,
                   table_.rules.double_deck ? kOpenDoubleDeckTable : kOpenSingleDeckTable);
    scene_.load(scenes::kTableWaitingRoom);
}

}  // namespace tresk
