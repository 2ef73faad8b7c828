#include "service/game/Game.h"

#include <algorithm>

#include "core/ChatLines.h"
#include "core/Common.h"
#include "core/Scoring.h"
#include "platform/Random.h"
#include "service/game/Answers.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;
using Stage = Barriers::Stage;

// A player is offered one line a hand, so the same line this soon is the same request.
constexpr GameTime kChatEcho = 10s;
// One line a second, with room for a burst, so that nobody's talk crowds the others' mailboxes.
constexpr GameTime kChatInterval = 1s;
constexpr int kChatBurst = 5;

bool keeps_chat_pace(GameTime& due, GameTime now) {
    due = std::max(due, now);
    if (due - now > kChatInterval * (kChatBurst - 1)) return false;
    due += kChatInterval;
    return true;
}

}  // namespace

Game::Game(const GameSetup& setup, Random& random, std::string_view salt,
           const GameRecords& records, GameTime now)
    : setup_(setup),
      random_(random),
      salt_(salt),
      records_(records),
      seating_(setup, now),
      hand_(setup.rules, {}, random.range(1, kSeatCount + 1), random),
      last_progress_(now) {
    for (int seat : seating_.people()) {
        barriers_.await(seat, true);
        clients_[seat].mailbox = Mailbox(seating_.bot_master(), now);
    }
    begin_hand();
}

std::string Game::get_game(const GameRequest&) {
    return answers::game(hand_);
}

std::string Game::check_in(const GameRequest& request) {
    const int confirmed = Common::get_xml_int(request.text, "m");
    if (confirmed < 0) return answers::status(answers::Status::Refused, "e");
    Mailbox& mailbox = clients_[request.seat].mailbox;
    mailbox.confirm(confirmed, request.now);
    mailbox.release(barriers_.trick_given(request.seat), request.now);
    // After the deciding hand a message would restart a clock that the client has stopped.
    if (!decided_) mailbox.keep_alive(request.now);
    return answers::check_in(mailbox);
}

std::string Game::send_chat(const GameRequest& request) {
    const std::string line = Common::get_xml_data(request.text, "chat");
    // Only a modified app sends another text, which every other app would draw as it stands.
    if (!is_chat_line(line)) return answers::status(answers::Status::Refused);
    Client& speaker = clients_[request.seat];
    if (line == speaker.last_chat && request.now - speaker.last_chat_at < kChatEcho) {
        return answers::ok();
    }
    if (!keeps_chat_pace(speaker.chat_due, request.now))
        return answers::status(answers::Status::Refused);
    speaker.last_chat = line;
    speaker.last_chat_at = request.now;
    for (int seat : seating_.people()) {
        Mailbox& mailbox = clients_[seat].mailbox;
        if (seat == request.seat || mailbox.is_crowded()) continue;
        mailbox.post(answers::chat_message(request.seat, line));
    }
    return answers::ok();
}

std::string Game::acknowledge(const GameRequest&) {
    return answers::ok();
}

void Game::begin_hand() {
    ++hand_number_;
    tricks_announced_ = 0;
    bidding_opened_ = false;
    deal_digest_ = answers::parity_digest(hand_.as_dealt(), salt_);
    barriers_.begin_hand();
    for (Client& client : clients_.values) client.has_best_hand.reset();
}

// A person's table has shown the move already; a robot's is shown only by its message, even on
// the client that sent it.
void Game::moved(int seat, Message message, GameTime now) {
    post(std::move(message), seat);
    ++turn_id_;
    last_progress_ = now;
    if (hand_.tricks_begun() > tricks_announced_) {
        tricks_announced_ = hand_.tricks_begun();
        trick_digest_ = answers::parity_digest(hand_.before_trick(), salt_);
        barriers_.begin_trick();
    }
    if (hand_.phase() == Phase::Over && Game_Over(hand_.table())) record_result();
    replace_if_awaited();
}

void Game::post(Message message, int except_seat) {
    message.trick_barrier = barriers_.trick();
    for (int seat : seating_.people()) {
        if (seat != except_seat) clients_[seat].mailbox.post(message);
    }
}

// Opens the barriers that the clients have reached.
void Game::advance(GameTime now) {
    if (decided_ || seating_.people().empty()) return;
    if (hand_.phase() == Phase::Over && barriers_.all_at(Stage::NextHand)) {
        PerSeat<int> scores;
        for (int seat : kSeats) scores[seat] = hand_.table().seat(seat).score;
        hand_ = Hand(setup_.rules, scores, next_turn(hand_.table().deal_turn), random_);
        begin_hand();
        last_progress_ = now;
    }
    if (!bidding_opened_ && barriers_.all_at(Stage::Bidding) && seating_.robots_are_driven()) {
        bidding_opened_ = true;
        last_progress_ = now;
    }
    replace_if_awaited();
}

void Game::record_result() {
    decided_ = true;
    GameResult result{.game_id = setup_.game_id, .winner = game_result(hand_.table()).winner};
    for (int seat : kSeats) {
        result.seats.at(seat - 1) = {seating_.user_id(seat), hand_.table().seat(seat).score};
    }
    records_.finished(result);
}

}  // namespace tresk::service
