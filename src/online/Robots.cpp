#include "online/Robots.h"

#include "core/Common.h"
#include "core/ComputerBidding.h"
#include "core/ComputerBurying.h"
#include "core/ComputerTricks.h"
#include "offline/HandFlow.h"
#include "table/Indicators.h"

namespace tresk {
namespace {

using Common::tagged;

constexpr double kSecondsToShowBurying = 3;
// With this many failures in the hand, a card that has come too early is given up.
constexpr int kFailuresToStopOffering = 60;

}  // namespace

// ---- Decisions

void Robots::bid(int seat) {
    const int uid = table_.seat(seat).player.user_id;
    const auto call = computer_bid(table_, seat);
    session_.start(call ? Send_Bot_Bid(*call, uid) : Send_Bot_Pass(uid));
}

void Robots::opponent_bot_discard() {
    const Seat& robot = table_.bidder();
    // After a refusal the cards have left the hand already, and the same ones go out again.
    if (std::ssize(robot.hand) > table_.rules.hand_size()) {
        Set_Trump(session_.view, choose_trump(robot.hand));
        opponent_discard(table_);
    }
    session_.start(Send_Bot_Discard_Cards(robot.player.user_id));
}

void Robots::opponent_trick() {
    const Seat& seat = table_.seat(table_.turn);
    session_.view.direct(seat.name() + "'s turn...");
    if (!session_.plays_robot(table_.turn)) return;
    if (seat.hand.empty()) return session_.show_error(kServerError);
    const PlayingCard card =
        computer_choose_trick(table_, seat.hand, kBestSkill, TableKind::Online);
    session_.start(Send_Bot_Trick(card, seat.player.user_id));
}

// ---- Requests

Routine Robots::Send_Bot_Bid(int bid, int uid) {
    auto move = send_move(request::kBotBid, session_.sender(uid) + tagged("bid", bid), 0.5);
    const Answer answer = co_await move;
    if (answer.status() == kNotYet) {
        co_await ask_again();
    } else {
        session_.turn_in_progress = false;
    }
}

Routine Robots::Send_Bot_Pass(int uid) {
    auto move = send_move(request::kBotPass, session_.sender(uid), 1);
    co_await move;
    session_.turn_in_progress = false;
}

Routine Robots::Send_Bot_Discard_Cards(int uid) {
    const Trump trump = table_.trump;
    const std::string cards = tagged("cards", Common::Card_List_CSV(table_.selected_cards));
    auto move = send_move(request::kBotDiscard, session_.sender(uid) + cards, 0.5);
    const Answer answer = co_await move;
    if (answer.status() == kNotYet) {
        co_await ask_again();
    } else if (!answer.failed) {
        session_.turn_in_progress = false;
        co_await wait(kSecondsToShowBurying);
        session_.start(Send_Bot_Trump(uid, trump));
    }
}

// The answer's next turn is not taken: by the time it arrives, the hand may have moved on.
Routine Robots::Send_Bot_Trump(int uid, Trump trmp) {
    auto move = send_move(request::kBotTrump,
                          session_.sender(uid) + tagged("trump", Common::suit_name(trmp)), 0.75);
    const Answer answer = co_await move;
    if (answer.status() == 0) {
        session_.turn_in_progress = false;
    } else if (!answer.failed) {
        session_.show_error(kServerError);
    }
}

void Robots::Send_Bot_Melds(int seat) {
    const Seat& robot = table_.seat(seat);
    requests_.post(request::kMelds,
                   session_.sender(robot.player.user_id) + meld_fields(robot.melds));
}

Routine Robots::Send_Bot_Trick(PlayingCard card, int uid) {
    auto offer = requests_.offer_card(
        request::kBotTrick, session_.sender(uid) + tagged("card", card.id),
        [this] { return think_of_card(); }, kFailuresToStopOffering);
    co_await offer;
}

Task<Answer> Robots::send_move(RetryRule rule, std::string text, double opening_pause) {
    return requests_.send(rule, std::move(text),
                          [this, opening_pause] { return think(opening_pause); });
}

Routine Robots::think(double seconds) {
    session_.turn_in_progress = true;
    co_await wait(seconds);
}

Routine Robots::think_of_card() {
    session_.trick_sent = false;
    co_await think(0.5);
    co_await session_.wait_for_release();
}

Routine Robots::ask_again() {
    co_await wait(0.5);
    session_.turn_in_progress = false;
    session_.start(Get_Bot_Turn());
}

// ---- The turn query

Routine Robots::Get_Bot_Turn() {
    const Requests::Prelude prelude = [this] { return until_no_move_is_open(); };
    for (;;) {
        auto query = requests_.send(request::kBotTurn, session_.sender(), prelude);
        const Answer answer = co_await query;
        if (answer.status() == 0 && session_.turn_in_progress) continue;  // it may be stale by then
        if (answer.status() == 0) co_return handle_get_bot_turn(answer.text);
        if (answer.failed || !requests_.may_retry(request::kBotTurn)) co_return;
        session_.scene.log("TRYING AGAIN GOT ERROR " + answer.text);
        co_await wait(1);
    }
}

Routine Robots::until_no_move_is_open() {
    while (session_.turn_in_progress) co_await wait(0.25);
}

void Robots::handle_get_bot_turn(std::string_view xml) {
    const auto is_due = [&](std::string_view tag) {
        const std::string block = Common::get_xml_data(xml, tag);
        return !block.empty() && session_.read_turn(block, "turn");
    };
    if (is_due("bid_turn")) next_bid_();
    if (is_due("trick_turn")) resume_trick();
    if (is_due("trump_turn")) resume_trump();
    if (is_due("discard_turn") && session_.plays_robot(table_.high_bidder)) opponent_bot_discard();
}

// Before the barrier has passed there is nothing to do: the trick will come to the robot.
void Robots::resume_trick() {
    if (!session_.players_ready_trick) return;
    highlight_player_turn(session_.view);
    if (table_.turn != kUserSeat) opponent_trick();
}

void Robots::resume_trump() {
    table_.high_bidder = table_.turn;
    if (!session_.plays_robot(table_.turn)) return;
    const Seat& robot = table_.bidder();
    session_.start(Send_Bot_Trump(robot.player.user_id, choose_trump(robot.hand)));
}

}  // namespace tresk
