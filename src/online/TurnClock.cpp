/*
 * Counts a turn down second by second, warns near the end and moves for the user when time and a
 * short grace are over. `turn_number_` is what cancels a clock: `start` and `stop` both raise it,
 * and a running countdown gives up when the number differs from the one it began with.
 */
#include "online/TurnClock.h"

namespace tresk {
namespace {

constexpr double kGraceSeconds = 0.75;

// A warning has two lines, so it hangs lower, clear of the widow.
void style_directions(const TableView& view, bool as_warning) {
    Node& label = *view.objects.userDirections;
    label.text->color = as_warning ? theme::kPrimary : theme::kText;
    label.pivot.y = as_warning ? 0.7f : 0.5f;
}

}  // namespace

void TurnClock::start(ClockRule rule, Action move) {
    // Raised before the routine starts, because `Count_Down` copies the number as its first step.
    ++turn_number_;
    session_.start(Count_Down(rule, std::move(move)));
}

void TurnClock::stop() {
    ++turn_number_;
    style_directions(session_.view, false);
    // Clears only the clock's own warning; directions that something else has put up since then
    // stay.
    if (session_.view.directions() == warning_) session_.view.direct("");
}

Routine TurnClock::Count_Down(ClockRule rule, Action move) {
    const int this_turn = turn_number_;
    const auto waiting_for_player = [&] {
        return turn_number_ == this_turn && !session_.game_over;
    };

    // With 12 seconds and warnings from 3, nine seconds pass silently, the warnings show 3, 2 and
    // 1, and the move comes at 12.75 seconds.
    for (int time_left = rule.seconds; time_left > 0; --time_left) {
        if (time_left <= rule.warning_from) {
            session_.view.sounds.play(Sound::Clock);
            warn("Time is running out...\n(" + std::to_string(time_left) + ")");
        }
        co_await wait(1);
        if (!waiting_for_player()) co_return;
    }
    if (!rule.time_note.empty()) session_.note(rule.time_note);
    warn("Time's up!");
    co_await wait(kGraceSeconds);
    if (!waiting_for_player()) co_return;
    session_.scene.log("The clock moves for the user");
    // Comes before `move`, which may start a new clock that a later stop would cancel.
    stop();
    move();
}

void TurnClock::warn(std::string text) {
    warning_ = std::move(text);
    session_.view.log.close_log();
    style_directions(session_.view, true);
    session_.view.direct(warning_);
}

}  // namespace tresk
