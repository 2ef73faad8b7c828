/*
 * Drives one game as its clients would, on a clock that moves only when a test lets it. Requests
 * go through send(), which hands them to Games at the current `now`; wait() moves the clock, sends
 * the heartbeats and ticks the service. What the service reports of results, abandonments and
 * melds is collected for the tests to look at. The helpers for bidding, melds and tricks read the
 * real table to find their move, so they must be called in the order of play.
 */
#include "service/game/GameFixture.h"

#include "core/Roster.h"
#include "core/TrickRules.h"
#include "service/game/Answers.h"

namespace tresk::service {
namespace {

// Must divide a second evenly, or wait() would step over whole seconds, on which it sends
// heartbeats and ticks.
constexpr GameTime kPoll = 100ms;

}  // namespace

bool passes(const std::string& answer) {
    return get_xml_int(answer, "players_ready") == 3 && get_xml_int(answer, "parity_matches") == 3;
}

GameFixture::GameFixture()
    : games(random, kSalt,
            {.finished = [this](const GameResult& result) { results.push_back(result); },
             .abandoned = [this](int user_id) { abandoned.push_back(user_id); },
             .melded =
                 [this](const MeldShown& shown) {
                     melds.push_back(shown);
                     // Only the first meld of a test counts as a best hand.
                     return melds.size() == 1;
                 },
             .robot_name = [](int robot_id) { return "Robot " + std::to_string(robot_id); }},
            [](std::string_view key) {
                // "key12" gives 12; a key with another beginning, or without a number after it,
                // gives 0.
                return key.starts_with(kKeyPrefix)
                           ? Common::parse_int(key.substr(kKeyPrefix.size())).value_or(0)
                           : 0;
            }) {}

void GameFixture::start(std::array<int, 3> user_ids, HouseRules rules) {
    users = {user_ids};
    games.start({kGameId, rules, user_ids}, now);
}

void GameFixture::open(std::array<int, 3> user_ids, HouseRules rules) {
    start(user_ids, rules);
    // Games with robots need this time, because the bid barrier waits for a second heartbeat from
    // the master.
    wait(7s);
    report_deal();
}

void GameFixture::report_deal() {
    for (int seat : people()) {
        send(seat, "send_deal_finish.php");
        send(seat, "send_bid_ready.php");
    }
}

std::string GameFixture::send(int seat, std::string_view endpoint, const std::string& fields) {
    // The game and the user go out under both of their names, so that callers need not know which
    // one an endpoint reads.
    const std::string sender = tagged("game_id", kGameId) + tagged("g", kGameId) +
                               tagged("user_id", users[seat]) + tagged("u", users[seat]) +
                               tagged("sk", key_of(seat));
    return games.answer(endpoint, sender + fields, now);
}

std::string GameFixture::key_of(int seat) const {
    int user_id = users[seat];
    // A robot has no session of its own, so its master's key speaks for it. Once the game is gone
    // there is no master to look up, and the seat's own id is used.
    if (const Game* running = games.find(kGameId); running && is_robot(user_id)) {
        user_id = running->seating().user_id(running->seating().bot_master());
    }
    return std::string(kKeyPrefix) + std::to_string(user_id);
}

int GameFixture::status(int seat, std::string_view endpoint, const std::string& fields) {
    return get_xml_int(send(seat, endpoint, fields), "error");
}

std::string GameFixture::check_in(int seat) {
    const std::string answer = send(seat, "m_check_in.php", tagged("m", last_mid[seat]));
    const int mid = get_xml_int(answer, "mid");
    // The service repeats a message until a later `m` confirms it, so a number already seen brings
    // nothing new.
    if (mid <= last_mid[seat]) return {};
    last_mid[seat] = mid;
    // A robot has taken over a seat; later requests for that seat must go out in the robot's name.
    if (const int robot = get_xml_int(answer, "bot_id"); robot > 0) {
        users[get_xml_int(answer, "pos")] = robot;
    }
    return answer;
}

std::string GameFixture::await_message(int seat, GameTime patience) {
    // Checks in before waiting, so a message that is already due costs no time. Tests rely on this
    // when they measure delays by `now`.
    for (const GameTime end = now + patience; now < end; wait(kPoll)) {
        if (std::string message = check_in(seat); !message.empty()) return message;
    }
    return {};
}

void GameFixture::drain() {
    // Runs for the full 12 seconds even if a check-in brings nothing, since a message may be held
    // back for a while.
    for (const GameTime end = now + 12s; now < end; wait(kPoll)) {
        for (int seat : people()) check_in(seat);
    }
}

void GameFixture::wait(GameTime time) {
    for (const GameTime end = now + time; now < end;) {
        // Heartbeats go out before the tick of the same second, so the tick already counts them.
        // From 1000 s, wait(7s) takes 70 steps and sends them at 1001 to 1007 s.
        now += kPoll;
        if (now % 1s != 0s) continue;
        for (int seat : kSeats) {
            if (!silent[seat]) send(seat, "second_pulse.php");
        }
        games.tick(now);
    }
}

void GameFixture::bid_and_win(int amount) {
    // turn() is asked anew for each call, as an accepted move passes it on.
    send(turn(), "send_bid.php", tagged("bid", amount));
    send(turn(), "send_pass.php");
    send(turn(), "send_pass.php");
}

std::string GameFixture::first_cards_of_bidder() const {
    // Works only once the bidding is won: as many cards as the widow has must then be discarded.
    CardList cards = hand().table().bidder().hand;
    cards.resize(hand().table().rules.widow_size());
    return tagged("cards", Common::Card_List_CSV(cards));
}

void GameFixture::play_until_tricks() {
    bid_and_win();
    send(turn(), "send_discard.php", first_cards_of_bidder());
    send(turn(), "send_trump.php", tagged("trump", "Hearts"));
    report_melds();
}

void GameFixture::report_melds() {
    for (int seat : people()) send(seat, "send_melds.php");
}

bool GameFixture::pass_trick_barrier(int seat, const std::string& digest) {
    // Without a digest the right one is worked out from the table; tests give their own to play a
    // client that may see other cards. Each call counts as a new poll.
    const std::string own = answers::parity_digest(hand().before_trick(), kSalt);
    return passes(send(seat, "check_ready_trick.php",
                       tagged("p", digest.empty() ? own : digest) + tagged("s", ++polls[seat])));
}

void GameFixture::pass_trick_barriers() {
    ++trick_seq;
    // All notices go first, since a poll before the last of them would be refused.
    for (int seat : people()) send(seat, "send_trick_ready.php", tagged("s", trick_seq));
    for (int seat : people()) ASSERT_TRUE(pass_trick_barrier(seat));
}

std::string GameFixture::legal_card() const {
    const TableState& table = hand().table();
    return tagged("card", legal_tricks(table, table.seat(turn()).hand).front().id);
}

void GameFixture::play_out_hand() {
    // tricks_begun() is read anew each time and grows as tricks are played, so the loop ends when
    // no further trick begins. The hand can also be over right after a barrier, hence the break.
    for (int trick = 0; trick < hand().tricks_begun(); ++trick) {
        pass_trick_barriers();
        if (hand().phase() == Phase::Over) break;
        for (int card = 0; card < kSeatCount; ++card) play_card();
    }
    ASSERT_EQ(hand().phase(), Phase::Over);
}

}  // namespace tresk::service
