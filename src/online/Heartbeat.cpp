/*
 * Keeps the service informed that this device is alive, and ends the game when it cannot go on.
 * Second_Pulse sends pulses at an interval that each answer resets, and the answers bring the turn
 * id and tell whether this device plays the robots. Separately, Count_Down_Giveup counts down the
 * time that CheckIn winds up with every new message. Both paths end in give_up, which sends the
 * log and shows an error.
 */
#include "online/Heartbeat.h"

#include "core/Common.h"

namespace tresk {
namespace {

constexpr double kSecondsAfterLostPulse = 2;
constexpr int kRemoved = 7;
constexpr int kToleratedErrors = 10;
constexpr std::string_view kGameLost = "9";
constexpr std::string_view kWentWrong = "Sorry, game ended. Something went wrong.";

}  // namespace

Routine Heartbeat::Second_Pulse() {
    while (!session_.game_over) {
        // Started rather than awaited, so a slow answer does not hold up the next pulse. An
        // interval set by that answer counts from the next wait on.
        session_.start(Send_Second_Pulse());
        co_await wait(second_pulse_interval);
    }
}

Routine Heartbeat::Send_Second_Pulse() {
    auto beat = requests_.send(request::kSecondPulse, session_.poller());
    const Answer answer = co_await beat;
    second_pulse_interval = answer.failed ? kSecondsAfterLostPulse : kPulseSeconds;
    if (answer.failed) {
        session_.note("Second_Pulse Timeout ");
        co_return;
    }

    const int status = answer.number("e");
    const std::string notes = "Second Pulse Error " + std::to_string(status);
    if (status == 0) {
        handle_second_pulse(answer);
    } else if (status == kRemoved) {
        give_up(notes, "Sorry, you have been removed from the game for inactivity.");
    } else if (++second_pulse_errors > kToleratedErrors) {
        give_up(notes, kWentWrong);
    }
}

void Heartbeat::handle_second_pulse(const Answer& answer) {
    session_.turn_id = answer.number("tid");
    session_.im_bot_master = answer.number("b") == session_.my_position;
    session_.role_known = true;
    if (answer.field("s") == kGameLost) {
        give_up("Second Pulse Error Code 9",
                "Game ended...\nSorry, something went wrong and the game cannot continue...");
    }
}

Routine Heartbeat::Count_Down_Giveup() {
    while (give_up_time > 0) {
        co_await wait(1);
        --give_up_time;
    }
    // Only a count that runs down from 1 ends at exactly 0. If the time is set to 0 or less during
    // the wait, the decrement takes it below 0 and the routine ends quietly.
    if (give_up_time == 0) give_up(describe_standstill(), kWentWrong);
}

std::string Heartbeat::describe_standstill() const {
    return "Game Timed Out..." + session_.view.directions() +
           " Trickcards: " + std::to_string(session_.table.trickcards.size()) +
           " Trick_Ended: " + flag_text(session_.trick_ended) +
           " Trick_Sent: " + flag_text(session_.trick_sent) +
           " error_count: " + std::to_string(session_.error_count) +
           " last_mid: " + std::to_string(session_.last_mid) +
           " players_ready_trick: " + flag_text(session_.players_ready_trick) +
           " check_ready_running: " + flag_text(session_.check_ready_running);
}

void Heartbeat::give_up(const std::string& notes, std::string_view message) {
    Send_Game_Dump(notes);
    session_.show_error(message);
}

// Posted without waiting for an answer, so the error message that follows is not held up.
void Heartbeat::Send_Game_Dump(const std::string& notes) {
    const std::string text =
        session_.sender() + Common::tagged("log", session_.game_log) +
        Common::tagged("notes", "V" + std::string(Common::Get_Version()) + " " + notes);
    requests_.log_address(request::kGameDump, text);
    requests_.post(request::kGameDump, text);
}

}  // namespace tresk
