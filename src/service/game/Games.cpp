#include "service/game/Games.h"

#include <algorithm>
#include <utility>

#include "core/Common.h"
#include "core/Roster.h"
#include "service/game/Answers.h"
#include "service/game/Game.h"

namespace tresk::service {
namespace {

using answers::Status;
using namespace std::chrono_literals;

constexpr GameTime kTickInterval = 1s;
// Later than this, the tick was held up by more than a busy moment.
constexpr GameTime kLatestTick = 2 * kTickInterval;

// How a request names its game and its sender, and its answer the status.
struct Form {
    std::string_view game;
    std::string_view user;
    std::string_view status;
};
constexpr Form kLong{"game_id", "user_id", "error"};
constexpr Form kShort{"g", "u", "error"};
constexpr Form kPoll{"g", "u", "e"};

// Who may send it, beside proving who they are by their session key. A former player is
// anybody who sat in the game, also after they lost the seat.
enum class Sender { FormerPlayer, Person, PersonOrRobot };

struct Endpoint {
    std::string_view name;
    Form form;
    Sender sender;
    std::string (Game::*answer)(const GameRequest&);
};

constexpr std::array kEndpoints{
    Endpoint{"m_check_in.php", kPoll, Sender::Person, &Game::check_in},
    Endpoint{"second_pulse.php", kPoll, Sender::Person, &Game::second_pulse},
    Endpoint{"check_ready_trick.php", kShort, Sender::Person, &Game::check_ready_trick},
    Endpoint{"check_trick_start.php", kShort, Sender::Person, &Game::check_trick_start},
    Endpoint{"check_ready_bid.php", kShort, Sender::FormerPlayer, &Game::check_ready_bid},
    Endpoint{"check_ready_hand.php", kShort, Sender::FormerPlayer, &Game::check_ready_hand},
    Endpoint{"get_game.php", kLong, Sender::FormerPlayer, &Game::get_game},
    Endpoint{"request_sync.php", kLong, Sender::Person, &Game::request_sync},
    Endpoint{"get_bot_turn.php", kLong, Sender::Person, &Game::get_bot_turn},
    Endpoint{"send_deal_finish.php", kLong, Sender::Person, &Game::send_deal_finish},
    Endpoint{"send_bid_ready.php", kLong, Sender::Person, &Game::send_bid_ready},
    Endpoint{"send_trick_ready.php", kLong, Sender::Person, &Game::send_trick_ready},
    Endpoint{"send_hand_ready.php", kLong, Sender::Person, &Game::send_hand_ready},
    Endpoint{"send_bid.php", kLong, Sender::PersonOrRobot, &Game::send_bid},
    Endpoint{"send_pass.php", kLong, Sender::PersonOrRobot, &Game::send_pass},
    Endpoint{"send_discard.php", kLong, Sender::PersonOrRobot, &Game::send_discard},
    Endpoint{"send_trump.php", kLong, Sender::PersonOrRobot, &Game::send_trump},
    Endpoint{"send_melds.php", kLong, Sender::PersonOrRobot, &Game::send_melds},
    Endpoint{"send_trick.php", kLong, Sender::PersonOrRobot, &Game::send_trick},
    Endpoint{"send_chat.php", kLong, Sender::Person, &Game::send_chat},
    Endpoint{"send_parity.php", kShort, Sender::Person, &Game::acknowledge},
    Endpoint{"send_end_trick.php", kLong, Sender::Person, &Game::acknowledge},
    Endpoint{"send_hand_finish.php", kLong, Sender::Person, &Game::acknowledge},
    Endpoint{"send_game_finish.php", kLong, Sender::Person, &Game::acknowledge},
};

// This one needs no running game.
constexpr std::string_view kDump = "send_game_dump.php";

const Endpoint* find_endpoint(std::string_view name) {
    const auto found = std::ranges::find(kEndpoints, name, &Endpoint::name);
    return found == kEndpoints.end() ? nullptr : &*found;
}

// A robot's last request may arrive after the last person has gone, and the game with them.
bool may_send(Sender sender, const Seating& seating, int seat) {
    return seating.kind(seat) == Seating::Kind::Person ||
           (seating.kind(seat) == Seating::Kind::Robot && sender == Sender::PersonOrRobot &&
            !seating.people().empty());
}

// A person speaks for themselves, and the robots' master for the robots.
bool speaks_for(const Seating& seating, Sender sender, int owner, int user_id) {
    return user_id == owner || (sender == Sender::PersonOrRobot && is_robot(user_id) &&
                                seating.user_id(seating.bot_master()) == owner);
}

// `owner` has a live key and sat in the game.
std::string answer_in(Game& game, const Endpoint& endpoint, int owner, GameRequest request) {
    const int user_id = Common::get_xml_int(request.text, endpoint.form.user);
    if (!speaks_for(game.seating(), endpoint.sender, owner, user_id)) {
        return answers::status(Status::NotSeated, endpoint.form.status);
    }
    if (endpoint.sender != Sender::FormerPlayer) {
        request.seat = game.seating().seat_of(user_id);
        if (request.seat == 0 || !may_send(endpoint.sender, game.seating(), request.seat)) {
            return answers::status(Status::NotSeated, endpoint.form.status);
        }
    }
    return (game.*endpoint.answer)(request);
}

// Games do not outlive a restart; the heartbeat is how their clients learn of it. A stranger
// gets the same answer for a game that runs, so that game ids cannot be guessed.
std::string unknown_game(const Endpoint& endpoint, int game_id) {
    if (game_id > 0 && endpoint.answer == &Game::second_pulse) {
        return answers::pulse_of_lost_game();
    }
    return answers::status(Status::Refused, endpoint.form.status);
}

bool sat_in(const GameSetup& setup, int user_id) {
    return user_id != 0 && std::ranges::find(setup.user_ids, user_id) != setup.user_ids.end();
}

}  // namespace

Games::Games(Random& random, std::string salt, GameRecords records, KeyOwner key_owner)
    : random_(random),
      salt_(std::move(salt)),
      records_(std::move(records)),
      key_owner_(std::move(key_owner)) {}

Games::~Games() = default;

void Games::start(const GameSetup& setup, GameTime now) {
    if (games_.contains(setup.game_id)) return;
    auto game = std::make_unique<Game>(setup, random_, salt_, records_, now);
    for (int seat : game->seating().people()) {
        const int user_id = game->seating().user_id(seat);
        quit(user_id, now);
        game_of_user_[user_id] = setup.game_id;
    }
    games_[setup.game_id] = std::move(game);
}

bool Games::serves(std::string_view endpoint) {
    return find_endpoint(endpoint) || endpoint == kDump;
}

std::string Games::answer(std::string_view name, std::string_view request, GameTime now) {
    // A dump is anybody's text of any length; nothing here has a use for it.
    if (name == kDump) return answers::ok();
    const int owner = key_owner_(Common::get_xml_data(request, "sk"));
    const Endpoint* endpoint = find_endpoint(name);
    if (!endpoint) return answers::status(Status::Refused);

    const int game_id = Common::get_xml_int(request, endpoint->form.game);
    const auto game = games_.find(game_id);
    if (game == games_.end() || !sat_in(game->second->setup(), owner)) {
        return unknown_game(*endpoint, game_id);
    }
    return answer_in(*game->second, *endpoint, owner, {.text = request, .now = now});
}

void Games::quit(int user_id, GameTime now) {
    const auto seated = game_of_user_.extract(user_id);
    if (seated) games_.at(seated.mapped())->quit(user_id, now);
}

void Games::tick(GameTime now) {
    const std::optional<GameTime> last = std::exchange(last_tick_, now);
    if (last && now - *last > kLatestTick) {
        // Stopped, swapped out or a paused machine: the requests that waited are read before
        // anybody is judged, and nobody's silence counts the time when nobody could be heard.
        const GameTime due = *last + kTickInterval;
        for (auto& [id, game] : games_) game->pause(due, now - due);
        return;
    }
    for (auto& [id, game] : games_) game->tick(now);
    std::erase_if(games_, [&](const auto& entry) {
        const bool forgotten = entry.second->is_forgotten(now);
        if (forgotten) forget_players(entry.second->setup());
        return forgotten;
    });
}

void Games::forget_players(const GameSetup& setup) {
    for (int user_id : setup.user_ids) {
        const auto seated = game_of_user_.find(user_id);
        if (seated != game_of_user_.end() && seated->second == setup.game_id) {
            game_of_user_.erase(seated);
        }
    }
}

bool Games::is_running(int game_id) const {
    const Game* game = find(game_id);
    return game && !game->seating().people().empty();
}

std::optional<int> Games::game_of(int user_id) const {
    const auto seated = game_of_user_.find(user_id);
    if (seated == game_of_user_.end()) return std::nullopt;
    const Game& game = *games_.at(seated->second);
    if (game.is_decided() || game.seating().seat_of(user_id) == 0) return std::nullopt;
    return seated->second;
}

const Game* Games::find(int game_id) const {
    const auto game = games_.find(game_id);
    return game == games_.end() ? nullptr : game->second.get();
}

}  // namespace tresk::service
