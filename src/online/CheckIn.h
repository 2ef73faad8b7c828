#pragma once

#include "online/Bidding.h"
#include "online/Chat.h"
#include "online/Heartbeat.h"
#include "online/Social.h"
#include "online/Tricks.h"

namespace tresk {

// Polls the service for what the other seats have done, and sets it in motion on this table.
class CheckIn {
  public:
    struct Listeners {
        Heartbeat& heartbeat;
        Bidding& bidding;
        Declaring& declaring;
        Tricks& tricks;
        Robots& robots;
        Chat& chat;
        Social& social;
    };

    CheckIn(Session& session, Requests& requests, Listeners listeners)
        : session_(session), table_(session.table), requests_(requests), to_(listeners) {}

    Routine Check_In();

  private:
    // One part of a message. A few of its fields may stand anywhere in the message.
    struct Block {
        std::string_view fields;
        std::string_view message;
    };

    bool table_is_busy() const;
    Routine until_table_is_free();
    void handle_response(std::string_view message);

    void on_bid(Block block);
    void on_pass(Block block);
    void on_trump(Block block);
    void on_trick(Block block);
    void on_discard(Block block);
    void on_chat(Block block);
    void on_replace(Block block);

    Session& session_;
    TableState& table_;
    Requests& requests_;
    Listeners to_;
};

}  // namespace tresk
