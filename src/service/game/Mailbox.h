#pragma once

#include <deque>
#include <optional>
#include <string>

#include "service/game/GameRecords.h"

namespace tresk::service {

// A client waits this long for an answer, so after it no answer can still take effect.
constexpr GameTime kAnswerTimeOut{2000};

struct Message {
    std::string blocks;
    GameTime keeps_busy{};  // how long the client then animates, unable to take another message
    int trick_barrier = 0;  // the client must have been given this one first
    int bot_master = 0;     // in a replacement: the seat that plays the robots from then on
    bool is_chat = false;   // any move goes ahead of it
};

// The messages for one client. It gets one at a time, again and again until it confirms it.
// A client applies whatever it is given at once, so the mailbox holds a message back until the
// client's table is ready for it.
class Mailbox {
  public:
    Mailbox() = default;
    Mailbox(int bot_master, GameTime now) : bot_master_(bot_master), released_at_(now) {}

    void post(Message message);
    void hold_until(GameTime time) { held_until_ = std::max(held_until_, time); }

    // The client has handled every message up to this id.
    void confirm(int message_id, GameTime now);
    // Moves on to the next message, if the last is confirmed and the client is ready.
    void release(int trick_barrier_given, GameTime now);
    // Only a new message resets the client's give-up clock, so a quiet spell gets an empty one.
    void keep_alive(GameTime now);

    int message_id() const { return message_id_; }
    // The blocks of the unconfirmed message, if there is one.
    std::string_view blocks() const;

    // The seat that this client's heartbeat names as the bot master.
    int bot_master() const { return bot_master_; }
    bool holds_replacement() const;
    bool is_crowded() const;

  private:
    void send(Message message, GameTime now);

    std::deque<Message> waiting_;
    std::optional<Message> unconfirmed_;
    int message_id_ = 0;
    int bot_master_ = 0;
    bool master_switched_ = false;  // for the replacement at the head of `waiting_`
    GameTime held_until_{};
    GameTime released_at_{};
};

}  // namespace tresk::service
