#pragma once

// Every request of the online table, and what is done when one fails on its way.

#include <functional>

#include "online/Session.h"
#include "ui/ServiceClient.h"

namespace tresk {

struct RetryRule {
    // Something between here and the service, a hotel's log-in page say, may answer in its place.
    enum class Accepts { AnyAnswer, OnlyWithStatus };

    std::string_view endpoint;
    int timeout_seconds = 0;
    int limit = 0;  // on the hand's `error_count`; without one the request is sent once
    double pause = 0;
    std::string_view message;  // ends the game at the limit; without one the request just ends
    Accepts accepts = Accepts::AnyAnswer;
    std::string_view retry_note;  // for `game_log`
};

namespace request {

inline constexpr std::string_view kLost = "Lost Connection, please try again later...";
inline constexpr auto kStatus = RetryRule::Accepts::OnlyWithStatus;

// clang-format off
//                                       endpoint           time-out limit pause
inline constexpr RetryRule kCheckIn     {"m_check_in.php",        2};
inline constexpr RetryRule kSecondPulse {"second_pulse.php",      2};
inline constexpr RetryRule kGameDump    {"send_game_dump.php"};
inline constexpr RetryRule kGetGame     {"get_game.php",          2,   60,   2, kLost};

inline constexpr RetryRule kSync        {"request_sync.php"};
inline constexpr RetryRule kParity      {"send_parity.php"};
inline constexpr RetryRule kCheckBid    {"check_ready_bid.php"};
inline constexpr RetryRule kCheckHand   {"check_ready_hand.php"};
inline constexpr RetryRule kCheckLead   {"check_trick_start.php"};
inline constexpr RetryRule kCheckTrick  {"check_ready_trick.php", 2,   40,   2, kLost};
inline constexpr RetryRule kDealFinish  {"send_deal_finish.php",  2,   60,   3, kLost};
inline constexpr RetryRule kHandFinish  {"send_hand_finish.php",  4,   60,   2, kLost};
inline constexpr RetryRule kBidReady    {"send_bid_ready.php",    2,   60,   2};
inline constexpr RetryRule kHandReady   {"send_hand_ready.php",   2,   60,   2};
inline constexpr RetryRule kTrickReady  {"send_trick_ready.php",  2,   60,   2};

inline constexpr RetryRule kBid         {"send_bid.php",          2,   60,   2, kLost, kStatus};
inline constexpr RetryRule kPass        {"send_pass.php",         2,   60,   2, kLost, kStatus};
inline constexpr RetryRule kDiscard     {"send_discard.php",      2,   60,   2, kLost, kStatus};
inline constexpr RetryRule kTrump       {"send_trump.php",        2,   60,   2, kLost};
inline constexpr RetryRule kMelds       {"send_melds.php",        0,   30,   2, kLost};
inline constexpr RetryRule kEndTrick    {"send_end_trick.php",    0,   30,   2, kLost};
inline constexpr RetryRule kTrick       {"send_trick.php",        2,   60,   2, "Network error...",
                                         kStatus, "Send_Trick Timeout Retry"};

inline constexpr RetryRule kBotTurn     {"get_bot_turn.php",      0,   30,   2, kLost};
inline constexpr RetryRule kBotBid      {"send_bid.php",          2,   60,   1, kLost, kStatus};
inline constexpr RetryRule kBotPass     {"send_pass.php",         2,   60,   2, kLost, kStatus};
inline constexpr RetryRule kBotDiscard  {"send_discard.php",      0,   30,   2, kLost, kStatus};
inline constexpr RetryRule kBotTrump    {"send_trump.php",        2,   60,   2, kLost, kStatus};
inline constexpr RetryRule kBotTrick    {"send_trick.php",        2,   30,   2, kLost, kStatus};

inline constexpr RetryRule kChat        {"send_chat.php"};
inline constexpr RetryRule kGameFinish  {"send_game_finish.php",  0,   30,   2, kLost};
inline constexpr RetryRule kQuit        {"send_i_quit.php"};
// clang-format on

}  // namespace request

// The status of a move or notice that the service cannot take yet.
constexpr int kNotYet = 1;

class Requests {
  public:
    // Runs to its end before every try.
    using Prelude = std::function<Routine()>;

    explicit Requests(Session& session) : session_(session) {}

    // The answer has `failed` when the rule has given up.
    Task<Answer> send(RetryRule rule, std::string text, Prelude prelude = {});
    // Sends a card once a second while it is too early for it, unless the hand has seen
    // `most_failures`. True when the service has taken it.
    Task<bool> offer_card(RetryRule rule, std::string text, Prelude prelude, int most_failures);
    // For a request whose answer nobody reads.
    void post(const RetryRule& rule, std::string text);
    // Counts a failure; false at the limit, where the rule's message ends the game.
    bool may_retry(const RetryRule& rule);
    void log_address(const RetryRule& rule, std::string_view text) const;

  private:
    Routine deliver(RetryRule rule, std::string text);

    Session& session_;
};

// The fields of a seat's melds, the user's or a robot's.
std::string meld_fields(const PlayerMeldClass& melds);

}  // namespace tresk
