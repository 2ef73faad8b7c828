#include <algorithm>
#include <vector>

#include "service/game/Answers.h"
#include "service/game/Game.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;
using Kind = Seating::Kind;
using Stage = Barriers::Stage;

// Every wait ends by itself, since the app's clocks move for its user, unless a client is stuck
// for all that its heart beats.
constexpr GameTime kLongestStandstill = 110s;
constexpr GameTime kLingering = 2min;

}  // namespace

std::string Game::second_pulse(const GameRequest& request) {
    seating_.hear(request.seat, request.now);
    if (!bidding_opened_) advance(request.now);
    return answers::pulse(turn_id_, clients_[request.seat].mailbox.bot_master());
}

// The master starts every later robot move by itself, and a discard started twice would ruin its
// table. So only the move that waited for the replacement is named.
std::string Game::get_bot_turn(const GameRequest& request) {
    const bool due = request.seat == seating_.bot_master() && replaced_at_turn_ == turn_id_ &&
                     !clients_[request.seat].mailbox.holds_replacement();
    bot_turn_named_ = bot_turn_named_ || due;
    return due ? answers::bot_turn(hand_) : answers::ok();
}

void Game::quit(int user_id, GameTime now) {
    const int seat = seating_.seat_of(user_id);
    if (seat != 0 && seating_.kind(seat) == Kind::Person) remove(seat, now, {seat});
}

void Game::tick(GameTime now) {
    std::vector<int> silent = seating_.people();
    std::erase_if(silent, [&](int seat) { return !seating_.is_silent(seat, now); });
    for (int seat : silent) remove(seat, now, silent);
    advance(now);  // all may have reported the end of a hand before its last card arrived
    if (now - last_progress_ < kLongestStandstill) return;
    std::vector<int> stuck = awaited_seats();
    std::erase_if(stuck, [&](int seat) { return seating_.kind(seat) != Kind::Person; });
    for (int seat : stuck) remove(seat, now, stuck);
}

void Game::pause(GameTime from, GameTime length) {
    seating_.pause(from, length);
    if (last_progress_ < from) last_progress_ += length;
}

bool Game::is_forgotten(GameTime now) const {
    return now - last_progress_ > kLingering && seating_.people().empty();
}

// Only leaving other people in the lurch costs anything. Those who leave `together` are judged
// alike, by whether anyone else stays.
void Game::remove(int seat, GameTime now, const std::vector<int>& together) {
    const auto stays = [&](int person) {
        return std::ranges::find(together, person) == together.end();
    };
    if (!decided_ && std::ranges::any_of(seating_.people(), stays)) {
        records_.abandoned(seating_.user_id(seat));
    }
    seating_.vacate(seat);
    barriers_.await(seat, false);
    last_progress_ = now;
    advance(now);
}

// Only when play waits for the seat do all tables stand still in the same place, so that the bot
// master neither misses the robot's move nor makes it twice. Barriers just stop waiting for it.
void Game::replace_if_awaited() {
    if (!bidding_opened_ || hand_.phase() == Phase::Over) return;
    const int seat = seating_.vacancy_blocking(hand_.turn());
    if (seat == 0) return;
    seating_.fill(seat);
    replaced_at_turn_ = turn_id_;
    bot_turn_named_ = false;
    const int robot_id = seating_.user_id(seat);
    post(answers::replace_message(seat, robot_id, records_.robot_name(robot_id),
                                  seating_.bot_master()),
         seat);
}

// Whose clients the game is waiting for. Those who wait at a barrier are not to blame.
std::vector<int> Game::awaited_seats() const {
    for (Stage stage : {Stage::Bidding, Stage::TrickReady, Stage::TrickGiven}) {
        if (!barriers_.all_at(stage)) return barriers_.behind(stage);
    }
    if (decided_) return {};
    if (hand_.phase() == Phase::Over) return barriers_.behind(Stage::NextHand);
    return {seating_.kind(hand_.turn()) == Kind::Person ? hand_.turn() : seating_.bot_master()};
}

}  // namespace tresk::service
