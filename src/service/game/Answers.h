#pragma once

#include <string>
#include <string_view>

#include "service/game/Hand.h"
#include "service/game/Mailbox.h"

// The texts that a running game sends.
namespace tresk::service::answers {

enum class Status {
    Ok = 0,
    NotYet = 1,  // clients send such a card again every second, for ever
    Refused = 2,
    NotSeated = 7,
};

std::string status(Status status, std::string_view tag = "error");
std::string ok(std::string_view fields = {});

std::string check_in(const Mailbox& mailbox);
std::string pulse(int turn_id, int bot_master);
std::string pulse_of_lost_game();
std::string game(const Hand& hand);
std::string sync(const TableState& table, int turn_id);
std::string waiting(int players_ready);
std::string barrier(bool digest_matches, int turn_id, int turn);
std::string call(int next_turn, int passed);
std::string bot_turn(const Hand& hand);

// Each tells of the move that `seat` has just made in `hand`.
Message bid_message(const Hand& hand, int seat);
Message pass_message(const Hand& hand, int seat);
Message discard_message(const Hand& hand, const CardList& cards);
Message trump_message(const Hand& hand);
Message trick_message(int seat, int card_id);
Message chat_message(int seat, std::string_view text);
Message replace_message(int seat, int robot_id, std::string_view name, int bot_master);

// What a client that holds this table works out.
std::string parity_digest(const TableState& table, std::string_view salt);

}  // namespace tresk::service::answers
