#pragma once

#include "online/Requests.h"

namespace tresk {

// The service does not play its robots: one device, the bot master, works out their moves and
// sends them. Like every other table, it shows a move only when the message for it arrives.
class Robots {
  public:
    Robots(Session& session, Requests& requests, Action next_bid)
        : session_(session),
          table_(session.table),
          requests_(requests),
          next_bid_(std::move(next_bid)) {}

    // These three are for a seat that this device plays.
    void bid(int seat);
    void opponent_bot_discard();
    void Send_Bot_Melds(int seat);
    // The turn of seat 2 or 3 in a trick, whoever holds it.
    void opponent_trick();

    // Asks which robot move the game is waiting for, and makes it.
    Routine Get_Bot_Turn();

  private:
    Routine Send_Bot_Bid(int bid, int uid);
    Routine Send_Bot_Pass(int uid);
    Routine Send_Bot_Discard_Cards(int uid);
    Routine Send_Bot_Trump(int uid, Trump trmp);
    Routine Send_Bot_Trick(PlayingCard card, int uid);
    Task<Answer> send_move(RetryRule rule, std::string text, double opening_pause);
    Routine think(double seconds);
    Routine think_of_card();
    Routine ask_again();

    Routine until_no_move_is_open();
    void handle_get_bot_turn(std::string_view xml);
    void resume_trick();
    void resume_trump();

    Session& session_;
    TableState& table_;
    Requests& requests_;
    Action next_bid_;
};

}  // namespace tresk
