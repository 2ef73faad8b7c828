#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/game/Barriers.h"
#include "service/game/GameRecords.h"
#include "service/game/Hand.h"
#include "service/game/Mailbox.h"
#include "service/game/Seating.h"

namespace tresk::service {

struct GameRequest {
    std::string_view text;
    int seat = 0;  // the sender's; 0 in those that a former player may send too
    GameTime now{};
};

// One running game: the hand in play, and the three clients that must each arrive at the same
// one. Any request may come twice, late or never, and any answer may be lost.
class Game {
  public:
    Game(const GameSetup& setup, Random& random, std::string_view salt, const GameRecords& records,
         GameTime now);

    // ---- The course of the game (Game.cpp)
    std::string get_game(const GameRequest& request);
    std::string check_in(const GameRequest& request);
    std::string send_chat(const GameRequest& request);
    // For the clients' reports of what the service works out by itself.
    std::string acknowledge(const GameRequest& request);

    // ---- GameMoves.cpp
    std::string send_bid(const GameRequest& request);
    std::string send_pass(const GameRequest& request);
    std::string send_discard(const GameRequest& request);
    std::string send_trump(const GameRequest& request);
    std::string send_melds(const GameRequest& request);
    std::string send_trick(const GameRequest& request);

    // ---- GameBarriers.cpp
    std::string send_deal_finish(const GameRequest& request);
    std::string send_bid_ready(const GameRequest& request);
    std::string send_trick_ready(const GameRequest& request);
    std::string send_hand_ready(const GameRequest& request);
    std::string check_ready_bid(const GameRequest& request);
    std::string check_ready_trick(const GameRequest& request);
    std::string check_trick_start(const GameRequest& request);
    std::string check_ready_hand(const GameRequest& request);
    std::string request_sync(const GameRequest& request);

    // ---- GamePresence.cpp
    std::string second_pulse(const GameRequest& request);
    std::string get_bot_turn(const GameRequest& request);
    void quit(int user_id, GameTime now);
    void tick(GameTime now);
    // Nothing could be heard for `length` from `from`, which the clocks of silence leave out.
    void pause(GameTime from, GameTime length);
    // Nobody is left, and those who were removed have had time to learn it.
    bool is_forgotten(GameTime now) const;

    const GameSetup& setup() const { return setup_; }
    const Seating& seating() const { return seating_; }
    const Hand& hand() const { return hand_; }
    int hand_number() const { return hand_number_; }
    bool is_decided() const { return decided_; }

  private:
    // A seat's latest bid or pass, kept so that it can be answered again.
    struct Call {
        std::string answer;
        GameTime keeps_busy{};
        int turn_id = 0;
        int message_id = 0;
    };
    struct Client {
        Mailbox mailbox;
        Call call;
        std::optional<int> last_card;
        std::optional<bool> has_best_hand;
        std::string last_chat;
        GameTime last_chat_at{};
        GameTime chat_due{};  // when the person is back at the pace of chat
    };

    void begin_hand();
    void moved(int seat, Message message, GameTime now);
    void post(Message message, int except_seat);
    void advance(GameTime now);
    void record_result();

    bool takes_moves() const;
    std::string accept_call(const GameRequest& request, Message message);
    std::string answer_call(const GameRequest& request);
    int idle_turn(int seat) const;

    void remove(int seat, GameTime now, const std::vector<int>& together);
    void replace_if_awaited();
    std::vector<int> awaited_seats() const;

    GameSetup setup_;
    Random& random_;
    std::string_view salt_;
    const GameRecords& records_;

    Seating seating_;
    Barriers barriers_;
    PerSeat<Client> clients_;
    Hand hand_;

    int hand_number_ = 0;
    int turn_id_ = 0;              // counts the moves of the game
    int replaced_at_turn_ = -1;    // the move that was due at the latest replacement
    bool bot_turn_named_ = false;  // since then
    int tricks_announced_ = 0;     // those of this hand that have their barrier
    bool bidding_opened_ = false;
    bool decided_ = false;
    GameTime last_progress_;
    std::string deal_digest_;
    std::string trick_digest_;
};

}  // namespace tresk::service
