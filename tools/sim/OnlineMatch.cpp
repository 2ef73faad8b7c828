/*
 * Plays one online game between up to three simulated apps and a local service, all in one world,
 * and judges whether both sides saw the same game. The constructor draws the users, their network
 * faults and their departures; play() then gathers them at a table, runs the game and names the
 * outcome. Two views of the game build up meanwhile: watch() follows the apps, while served(),
 * called back by their networks, records the phase and the finished hands of the service.
 * divergence() compares the two at the end.
 */
#include "sim/OnlineMatch.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

#include "core/Common.h"
#include "core/PrefKeys.h"
#include "core/Scoring.h"
#include "harness/LobbyWalk.h"
#include "service/Subjects.h"
#include "service/game/Game.h"

namespace tresk {
namespace {

using service::Phase;
using Exit = OnlineUser::Exit;

constexpr std::array kNames{"Ann", "Bob", "Cy"};
constexpr double kLongestHand = 3600;
constexpr int kMostHands = 1000;
constexpr double kAfterTheEnd = 130;  // outlasts the give-up clock

// The app and the service may list the meld cards in different orders, so these are compared as a
// permutation.
bool same_points(const Seat& shown, const Seat& real) {
    return shown.melds.points == real.melds.points && shown.trickpoints == real.trickpoints &&
           shown.score == real.score &&
           std::ranges::is_permutation(shown.melds.meldcards, real.melds.meldcards);
}

// Gives melds + tricks / score for each seat: 12, 8 and 120 read " 12+8/120". The leading space
// joins it to the word before.
std::string points_of(const TableState& table) {
    std::string text;
    for (const Seat& seat : table.seats) {
        text += ' ' + std::to_string(seat.melds.points) + '+' + std::to_string(seat.trickpoints) +
                '/' + std::to_string(seat.score);
    }
    return text;
}

// "send_bid.php <game_id>..." of a signed address.
std::string readable(std::string_view url) {
    const std::size_t query = url.find("?p=");
    if (query == url.npos) return std::string(url);
    const std::size_t name = url.rfind('/', query) + 1;
    // If "&k=" is missing, rfind gives npos, the length stays huge and substr takes the rest of
    // the address.
    const std::string_view p = url.substr(query + 3, url.rfind("&k=") - query - 3);
    return std::string(url.substr(name, query - name)) + ' ' + Common::base64decode(p).value_or("");
}

}  // namespace

OnlineMatch::OnlineMatch(const OnlineSimOptions& options, std::uint64_t seed)
    : options_(options), random_(seed), service_(world_, ~seed) {
    // Leavers need a second player, since plan_departures() keeps one user back and draws from 1
    // to people - 1.
    const int people = random_.range(options.leavers ? 2 : 1, kSeatCount + 1);
    for (int i = 0; i < people; ++i) {
        // users_ is a deque, so this reference stays valid while further users are added; the
        // callbacks below and the departures hold on to it.
        OnlineUser& user =
            users_.emplace_back(world_, service_, kNames.at(i), random_.range(0, 1 << 30));
        // The menu that a leaver returns to is behind the same bad line.
        user.network.faults = [this, &user, opened = false](const HttpRequest&) mutable {
            // Once set it stays set: the line has no faults while the users gather, and the chosen
            // ones from the first request made in the game.
            opened = opened || user.app.scene_name() == scenes::kOnlineGame;
            return opened ? options_.faults : NetworkFaults{};
        };
        user.network.on_served = std::bind_front(&OnlineMatch::served, this, std::cref(user));
    }
    if (options.leavers) plan_departures();
    // Works with a single user too. The delay stays 0, so the user walks away while the choice of
    // trump is still open.
    if (options.trump_standstill) {
        departures_.push_back({.user = &users_.at(random_.range(0, people)),
                               .exit = Exit::WalkAway,
                               .hand = 1,
                               .prompt = Prompt::Trump});
    }
    if (options.damage) users_.at(random_.range(0, people)).damage_hand_once();
}

std::string OnlineMatch::play(OnlineTotals& totals) {
    gather();
    const bool came_to_an_end = run();

    // A game that throws while gathering or running does not get here and adds nothing to these
    // sums.
    totals.hands += std::ssize(hands_);
    totals.resyncs += resyncs_;
    totals.seconds += static_cast<double>(world_.now()) / kSecond;
    for (const OnlineUser& user : users_) {
        totals.clocks_run_out += user.clocks_run_out();
        totals.left += user.has_left();
        // Only at the trump choice does anybody walk away, and its clock moves for them.
        const bool stood_still = user.exit() == Exit::WalkAway;
        totals.standstills += stood_still;
        totals.charged += stood_still && was_charged(user);
    }
    const auto count = [](int& total, std::string_view outcome, const std::string& why) {
        ++total;
        return std::string(outcome) + why;
    };
    // A game can go wrong in several ways but counts under one outcome, so the order matters: a
    // divergence outranks a stall, and a stall an error shown to a user. Only a finished game
    // gives an empty text.
    if (const auto why = divergence(); !why.empty())
        return count(totals.diverged, "diverged: ", why);
    if (!came_to_an_end) return count(totals.stalled, "stalled:", standstill());
    if (const auto why = error(); !why.empty()) return count(totals.ended, "ended: ", why);
    return count(totals.finished, "", "");
}

// ---- Setting up

void OnlineMatch::gather() {
    Apps apps;
    for (OnlineUser& user : users_) apps.push_back(&user.app);
    world_.run_for(1);  // the menus tell the service that their users have left any game
    if (random_.range(0, 3) == 0) {
        enter_public_table(world_, apps, random_.range(0, 2) ? "Single Deck" : "Double Deck");
    } else {
        start_game_with_friends(
            world_, apps, [&] { choose_rules(*apps.front()); }, random_.range(0, 2) == 1);
    }
}

void OnlineMatch::choose_rules(HeadlessApp& host) {
    // The bound is excluded: 2 means no tap or one, 3 means up to two.
    const auto tap_some = [&](std::string_view control, int values) {
        for (int taps = random_.range(0, values); taps > 0; --taps) host.tap(control);
    };
    for (const char* choice : {"Decks/Selection", "WinnerMultiple/Selection",
                               "MustTrumpMarraige/Switch", "MustBid/Switch"}) {
        tap_some(choice, 2);
    }
    for (const char* stepper :
         {"PointsToWin/FWD", "MinBid/FWD", "BidIncrement/FWD", "MinTrick/FWD", "ThrowHigher/FWD"}) {
        tap_some(stepper, 3);
    }
}

// One user always stays. Two leavers sometimes go at the same moment.
void OnlineMatch::plan_departures() {
    const int people = std::ssize(users_);
    const int first = random_.range(0, people);
    const int leavers = random_.range(1, people);
    for (int i = 0; i < leavers; ++i) {
        // A copy shares the exit, hand, moment and delay of the departure before it; only the user
        // is replaced. With three people, first 2 and two leavers, users 2 and 0 go and user 1
        // stays.
        const bool together = i > 0 && random_.range(0, 3) == 0;
        departures_.push_back(together ? departures_.back() : draw_departure());
        departures_.back().user = &users_.at((first + i) % people);
    }
}

OnlineMatch::Departure OnlineMatch::draw_departure() {
    // A row with a prompt waits until the app asks its user and ignores the phase; a row without
    // one waits for the phase of the service. Phases listed twice get a short delay, for their
    // opening, and a long one that can reach well into them.
    const struct {
        Phase phase;
        Prompt prompt;
        int longest_delay;
    } moments[] = {
        {Phase::Bidding, Prompt::None, 5},  // the deal
        {Phase::Bidding, Prompt::None, 20},
        {Phase::Burying, Prompt::None, 8},
        {Phase::Trump, Prompt::None, 5},
        {Phase::Tricks, Prompt::None, 15},  // the melds
        {Phase::Tricks, Prompt::None, 150},
        {Phase::Over, Prompt::None, 8},
        {{}, Prompt::Bid, 1},
        {{}, Prompt::Bury, 1},
        {{}, Prompt::Trump, 0},
        {{}, Prompt::Card, 1},
    };
    const auto& [phase, prompt, longest_delay] = moments[random_.range(0, std::ssize(moments))];
    // The clocks play for a user who just walks away; that is drawn at the trump choice only.
    constexpr std::array kExits{Exit::Quit, Exit::Crash, Exit::LoseNetwork, Exit::WalkAway};
    return {.exit = kExits.at(random_.range(0, prompt == Prompt::Trump ? 4 : 3)),
            .hand = random_.range(1, 4),
            .phase = phase,
            .prompt = prompt,
            .delay = random_.range(0, longest_delay * 1000 + 1) / 1000.0};
}

// ---- Playing

bool OnlineMatch::run() {
    bool done = false;
    // The time limit applies to each hand and not to the game, so a long game may go on while a
    // hand that gets stuck ends the run.
    for (int hand = 0; !done; hand = hand_number_) {
        const auto next_hand_or_end = [&] { return (done = watch()) || hand_number_ > hand; };
        if (hand > kMostHands || !world_.run_until(next_hand_or_end, kLongestHand)) return false;
    }
    // The result is not needed. The world runs on so that clocks still ticking can act before
    // play() reads the totals.
    world_.run_until([&] { return !watch(); }, kAfterTheEnd);
    return true;
}

// True when the game is over for all who stayed.
bool OnlineMatch::watch() {
    // A loop of its own, as all_of below stops at the first user who is still playing and would
    // skip the rest.
    for (OnlineUser& user : users_) user.watch();
    std::erase_if(departures_, [&](const Departure& plan) {
        const bool moment =
            plan.prompt == Prompt::None ? phase_ == plan.phase : plan.user->prompt() == plan.prompt;
        if (hand_number_ < plan.hand || !moment || !plan.user->is_at_table()) return false;
        // The plan is captured by value, since erase_if removes it now and the departure comes
        // later. Removing it keeps the departure from being scheduled again at the next step.
        world_.after(plan.delay, [plan] { plan.user->leave(plan.exit); });
        return true;
    });
    return std::ranges::all_of(users_, [](const OnlineUser& user) {
        return user.has_left() || user.winner() || !user.error().empty();
    });
}

void OnlineMatch::served(const OnlineUser& user, const HttpRequest& request,
                         const HttpResponse& response, bool heard) {
    const auto is = [&](std::string_view name) { return request.url.find(name) != name.npos; };
    if (is("/request_sync.php")) ++resyncs_;
    // The service is looked at when it has answered a request, so hand_number_ and phase_ are as
    // of that moment and not live.
    if (!is("/m_check_in.php")) watch_service(user.app.device.prefs.get_int(pref::kGameId));
    if (!options_.trace || response.body.ends_with("</mid>")) return;
    *options_.trace << std::fixed << std::setprecision(3)
                    << static_cast<double>(world_.now()) / kSecond << " user " << user.user_id
                    << ' ' << readable(request.url) << (heard ? " -> " : " -> (unheard) ")
                    << response.body << '\n';
}

void OnlineMatch::watch_service(int game_id) {
    const service::Game* game = service_.service.subjects().games->find(game_id);
    if (!game) return;
    hand_number_ = game->hand_number();
    phase_ = game->hand().phase();
    // Several requests can find the same hand over; the size check stores it once, with hand 1 at
    // index 0.
    if (phase_ == Phase::Over && std::ssize(hands_) < hand_number_) {
        hands_.push_back(game->hand().table());
    }
}

// ---- Judging

std::string OnlineMatch::divergence() const {
    for (const OnlineUser& user : users_) {
        const std::string who = "user " + std::to_string(user.user_id);
        // An app may score a hand whose last card it then fails to deliver.
        for (std::size_t hand = 0; hand < std::min(user.hands().size(), hands_.size()); ++hand) {
            const TableState& shown = user.hands()[hand];
            if (std::ranges::equal(shown.seats, hands_[hand].seats, same_points)) continue;
            return who + " ends hand " + std::to_string(hand + 1) + " with" + points_of(shown) +
                   ", the service with" + points_of(hands_[hand]);
        }
        // Only a user who was shown a winner and no error is held to the outcome: as many hands as
        // the service, a last hand that ends the game, and the same winner. The others are
        // compared on their finished hands alone.
        if (!user.winner() || !user.error().empty()) continue;
        if (user.hands().size() != hands_.size() || !Game_Over(hands_.back()) ||
            user.winner() != game_result(hands_.back()).winner) {
            return who + " ends the game otherwise than the service";
        }
    }
    return {};
}

std::string OnlineMatch::error() const {
    for (const OnlineUser& user : users_) {
        if (user.error().empty()) continue;
        std::string text = "user " + std::to_string(user.user_id) + " reads " + user.error();
        // Line breaks in the message would split the report's line for this game.
        std::ranges::replace(text, '\n', ' ');
        return text;
    }
    return {};
}

bool OnlineMatch::was_charged(const OnlineUser& user) {
    const auto player = service_.service.subjects().players.find(user.user_id);
    // A player whom the service does not find counts as charged.
    return !player || player->abandoned > 0;
}

std::string OnlineMatch::standstill() {
    // Starts with a space, as play() puts "stalled:" before it without one.
    std::string text = " hand " + std::to_string(hand_number_);
    for (OnlineUser& user : users_) {
        if (user.has_left()) continue;
        text += "; user " + std::to_string(user.user_id) + " in " + user.app.scene_name();
    }
    return text;
}

}  // namespace tresk
