#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "core/Common.h"
#include "service/game/Game.h"
#include "service/game/Games.h"

namespace tresk::service {

using namespace std::chrono_literals;
using Common::get_xml_data;
using Common::get_xml_int;
using Common::tagged;

// One game, and clients that speak the protocol without tables of their own.
class GameFixture : public ::testing::Test {
  protected:
    static constexpr int kGameId = 4711;
    static constexpr auto kSalt = "0123456789";
    static constexpr std::array kThreePeople{11, 12, 13};
    // The live session key of user 11 is "key11".
    static constexpr std::string_view kKeyPrefix = "key";

    GameFixture();

    // Starts the game; `open` also takes everyone through the bid barrier.
    void start(std::array<int, 3> user_ids = kThreePeople, HouseRules rules = {});
    void open(std::array<int, 3> user_ids = kThreePeople, HouseRules rules = {});
    void report_deal();

    // Sends in the name of whoever was last known at the seat.
    std::string send(int seat, std::string_view endpoint, const std::string& fields = {});
    int status(int seat, std::string_view endpoint, const std::string& fields = {});
    // That of the person at the seat, or for a robot that of its master.
    std::string key_of(int seat) const;
    void quit(int seat) { games.quit(users[seat], now); }

    // One check-in; the text of a new message, or nothing.
    std::string check_in(int seat);
    // Checks in until a message comes or the time is up.
    std::string await_message(int seat, GameTime patience = 10s);
    void drain();
    // Lets time pass, with heartbeats from all but the `silent`.
    void wait(GameTime time);

    void bid_and_win(int amount = 20);
    std::string first_cards_of_bidder() const;
    void play_until_tricks();
    void report_melds();
    bool pass_trick_barrier(int seat, const std::string& digest = {});
    void pass_trick_barriers();
    std::string legal_card() const;
    void play_card() { send(turn(), "send_trick.php", legal_card()); }
    void play_out_hand();

    const Game& game() const { return *games.find(kGameId); }
    const Hand& hand() const { return game().hand(); }
    int turn() const { return hand().turn(); }
    std::vector<int> people() const { return game().seating().people(); }

    SeededRandom random{1};
    GameTime now = 1000s;
    Games games;
    PerSeat<int> users;
    PerSeat<int> last_mid;
    PerSeat<int> polls;
    PerSeat<bool> silent;
    int trick_seq = 0;

    std::vector<GameResult> results;
    std::vector<int> abandoned;
    std::vector<MeldShown> melds;
};

bool passes(const std::string& barrier_answer);

}  // namespace tresk::service
