#include "lobby/CheckInLoop.h"

namespace tresk {
namespace {

constexpr double kTick = 0.1;
constexpr int kSlowTicks = 6;

}  // namespace

Routine CheckInLoop::Check_In(std::string endpoint, std::string text, Handler on_answer) {
    waiting_for_players = true;
    while (waiting_for_players) {
        not_responded = true;
        response_time = 0;
        scene_.start(Timer());
        auto request = send_request(scene_, endpoint, text);
        const Answer answer = co_await request;
        not_responded = false;

        // A slow answer is no stale one, since no other request was out meanwhile; but the link
        // is slow, and the table had better not ask as often.
        if (!answer.failed && response_time >= kSlowTicks) {
            polling_interval = pace_.slow_polling_interval;
        }
        if (answer.number("e") >= 1) {
            panel_.show_error(kServerErrorOccurred);
        } else if (!answer.failed) {
            on_answer(answer);
        }
        co_await wait(pace_.period);
    }
}

Routine CheckInLoop::Timer() {
    while (not_responded) {
        co_await wait(kTick);
        ++response_time;
    }
}

}  // namespace tresk
