/*
 * Acts for one person at an app, on the world's virtual clock. At each step watch() looks at the
 * table afresh, records the end of a hand or game, and draws a thinking time when the prompt has
 * changed. The answer is scheduled with the number of its prompt, so it lapses once the table has
 * moved on. Leaving empties table_ at once, which silences answers and chat still to come; quit()
 * therefore looks the table up by itself.
 */
#include "sim/OnlineUser.h"

#include "core/PrefKeys.h"
#include "online/OnlineGame.h"

namespace tresk {
namespace {

constexpr double kTapAgain = 0.5;
// Each closes one thing that covers the table: a notice, the log, a detail, a panel.
constexpr int kMostBackPresses = 5;

// When the turn clock shows "Time's up!"; the table moves for the user 0.75 s later.
double clock_of(Prompt prompt, const HouseRules& rules) {
    if (prompt == Prompt::Bid) return 15;
    if (prompt == Prompt::Bury || prompt == Prompt::Trump) return 20;
    // Only Card gets this far: thinking_time() settles Melds and Continue before it asks for a
    // clock.
    return rules.double_deck ? 9 : 12;
}

}  // namespace

OnlineUser::OnlineUser(World& world, LocalService& service, const std::string& name,
                       std::uint64_t seed)
    : app(world, seed),
      user_id(service.log_in(app, name).id),
      network(world, service, app, ~seed),
      world_(world),
      random_(seed + 1),
      moves_(seed) {
    app.resize(draw_window(random_));
    app.launch();
}

void OnlineUser::watch() {
    table_ = app.running() && !exit_ ? app.controller<OnlineGame>() : nullptr;
    if (!table_ || !error_.empty()) return;
    watch_results();
    if (damage_due_) damage_hand();
    const Prompt prompt = prompt_of(table_->view());
    // A change to None counts too, so an answer scheduled for prompt 4 does nothing once prompts_
    // is 5 or more, even if the same kind of prompt has come back.
    if (std::exchange(prompt_, prompt) == prompt) return;
    ++prompts_;
    if (prompt != Prompt::None) think();
}

void OnlineUser::watch_results() {
    const TableView& view = table_->view();
    // The exchange runs first, so the hand_ended_ on the right is already the new value: true only
    // at the step where the flag goes up, which records each hand once.
    if (!std::exchange(hand_ended_, table_->hand_ended()) && hand_ended_) {
        TableState& shown = hands_.emplace_back(view.table);
        for (const int seat : kSeats) {
            shown.seat(get_server_position(seat, my_position())) = view.table.seat(seat);
        }
        if (chance(30)) world_.after(seconds(0.5, 5), [this] { chat(); });
    }
    if (!table_->game_over()) return;
    if (table_->winner()) winner_ = get_server_position(*table_->winner(), my_position());
    if (const Node* popup = app.find("ErrorPopup")) error_ = popup->child("Panel/Text").text->text;
}

void OnlineUser::damage_hand() {
    TableState& table = table_->view().table;
    CardList& own = table.seat(kUserSeat).hand;
    // Until a trick is full and a card is left, the damage stays due and the next step tries
    // again.
    if (table.trickcards.size() < kSeatCount || own.empty()) return;
    std::swap(own.front(), table.seat(2).hand.front());
    damage_due_ = false;
}

void OnlineUser::think() {
    const auto time = thinking_time();
    if (time) world_.after(*time, std::bind_front(&OnlineUser::answer, this, prompts_));
}

// Nothing: the user lets the table go on by itself.
std::optional<double> OnlineUser::thinking_time() {
    if (prompt_ == Prompt::Melds || prompt_ == Prompt::Continue) {
        return chance(25) ? std::nullopt : std::optional(seconds(0, 3));
    }
    if (!chance(prompt_ == Prompt::Card ? 2 : 8))
        return chance(20) ? seconds(0, 0.3) : seconds(0, 3);
    // Around the moment the clock runs out: for a bid 14.75 to 15.75 s, so that the tap races the
    // table's own move.
    if (chance(50)) return clock_of(prompt_, table_->view().table.rules) + seconds(-0.25, 0.75);
    ++clocks_run_out_;
    return std::nullopt;
}

void OnlineUser::answer(int prompt_number) {
    if (!table_ || prompt_number != prompts_ || !error_.empty()) return;
    answer_prompt(app, table_->view(), moves_);
    // A notice may have been in the way.
    world_.after(kTapAgain, std::bind_front(&OnlineUser::answer, this, prompt_number));
}

void OnlineUser::chat() {
    if (!table_) return;
    const Node* button = app.find("Chat_Button" + std::to_string(random_.range(1, 5)));
    if (button) app.try_tap(*button);
}

void OnlineUser::leave(Exit exit) {
    if (!table_ || table_->game_over()) return;
    exit_ = exit;
    table_ = nullptr;
    if (exit == Exit::Crash) app.kill();
    if (exit == Exit::LoseNetwork) app.device.http.handler = {};
    if (exit == Exit::Quit) quit(0);
}

// As a person does: a press, a look at what it did, and another, until the table asks.
void OnlineUser::quit(int presses) {
    const OnlineGame* table = app.running() ? app.controller<OnlineGame>() : nullptr;
    if (!table || table->game_over()) return;
    // Presses count from 0, so back is pressed five times at most; then the tap is made even if no
    // ConfirmButton was found.
    if (app.find("ConfirmButton") || presses == kMostBackPresses) return app.tap("ConfirmButton");
    app.back();
    world_.after(kTapAgain, [this, presses] { quit(presses + 1); });
}

double OnlineUser::seconds(double least, double most) {
    return least + (most - least) * random_.range(0, 1001) / 1000;
}

int OnlineUser::my_position() const {
    return app.device.prefs.get_int(pref::kMyPosition);
}

}  // namespace tresk
