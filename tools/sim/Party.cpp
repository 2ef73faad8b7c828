/*
 * Seats several apps and robots at one game of the service and steers it on a virtual clock. Each
 * request of a guest's app passes through Guest::send, which logs it, settles its fate and brings
 * the answer back after the latency. sit_down() has to come before any play, since the prompts are
 * read from an open table. From then on the play functions alternate between running the world
 * until someone is asked and tapping the answer.
 */
#include "sim/Party.h"

#include <algorithm>

#include "core/Common.h"
#include "core/Roster.h"
#include "core/SeatedPlayers.h"
#include "service/Subjects.h"

namespace tresk {
namespace {

SentRequest read_request(const std::string& url, Micros now) {
    // In "a/m_check_in.php?p=QUJD&k=1" the query starts at 16 and the name at 2, which gives
    // "m_check_in.php" and, decoded, "ABC". Without a "?p=" the name runs to the end of the url; a
    // text that cannot be decoded becomes empty.
    const std::size_t query = std::min(url.find("?p="), url.size());
    const std::size_t name = url.rfind('/', query) + 1;
    const std::string p =
        query < url.size() ? url.substr(query + 3, url.rfind('&') - query - 3) : "";
    return {url.substr(name, query - name), Common::base64decode(p).value_or(""),
            static_cast<double>(now) / kSecond};
}

bool is_asked(Guest& guest) {
    // The order matters: game() dereferences the controller, so the app must be known to run and
    // to have a table first.
    return guest.plays && guest.app.running() && guest.app.controller<OnlineGame>() &&
           !guest.game().game_over() && guest.prompt() != Prompt::None;
}

}  // namespace

Fate forged(std::string answer) {
    return {.arrives = false,
            .rewrite = [answer = std::move(answer)](const std::string&) { return answer; }};
}

Guest::Guest(World& world, LocalService& service, const std::string& name, std::uint64_t seed)
    : app(world, seed), user(service.log_in(app, name)), world_(world), service_(service) {
    // Set after the log-in, whose requests are therefore not in `sent`. The handler keeps `this`,
    // so a Guest must not move; Party holds its guests in a deque, where adding one leaves the
    // others in place.
    app.device.http.handler = std::bind_front(&Guest::send, this);
}

std::string Guest::error() {
    const Node* popup = app.find("ErrorPopup");
    return popup ? popup->child("Panel/Text").text->text : "";
}

void Guest::doom(std::string endpoint, Fate fate, int count, std::string text) {
    dooms_.push_back({std::move(endpoint), std::move(fate), count, std::move(text)});
}

void Guest::tell(const std::string& blocks) {
    doom("m_check_in.php", forged("<e>0</e>" + Common::tagged("mid", ++forged_mid_) + blocks));
}

std::vector<SentRequest> Guest::sent_to(std::string_view endpoint) const {
    std::vector<SentRequest> found = sent;
    std::erase_if(found, [&](const SentRequest& each) { return each.endpoint != endpoint; });
    return found;
}

Fate Guest::fate_of(const SentRequest& request) {
    for (Doom& doom : dooms_) {
        const bool meant =
            doom.endpoint == request.endpoint && request.text.find(doom.text) != std::string::npos;
        // The first doom with a count left wins, and only a request it is meant for uses it up.
        // With counts of 1 and 2 on one endpoint, the first request meets the first doom, the next
        // two the second, and the fourth goes through.
        if (meant && doom.count-- > 0) return doom.fate;
    }
    return {};
}

void Guest::send(const HttpRequest& request, const Http::Done& done) {
    const Fate fate = fate_of(sent.emplace_back(read_request(request.url, world_.now())));
    // The fate is fixed on sending, so mend_line() does not help a request already under way.
    // Request and callback are captured as copies, because the references may be gone when this
    // runs. A connection error also takes both latencies and the delay.
    world_.after(service_.latency, [=, this] {
        HttpResponse response = fate.arrives ? service_.respond(request) : HttpResponse{};
        if (fate.rewrite) response.body = fate.rewrite(response.body);
        if (!fate.answered) response = {HttpResponse::Result::ConnectionError, "", "Line is dead"};
        world_.after(service_.latency + fate.delay, std::bind_front(done, response));
    });
}

Party::Party(const std::vector<std::string>& names, std::uint64_t seed)
    : service(world, seed), moves_(seed) {
    for (const std::string& name : names) guests.emplace_back(world, service, name, seed);
}

std::vector<PlayerClass> Party::players_seen_from(int position) const {
    std::vector<PlayerClass> players;
    for (const int seat : kSeats) {
        PlayerClass player{.user_id = seat, .display_name = std::string(robot_name(seat))};
        if (seat <= std::ssize(guests)) {
            const TestUser& user = guests[seat - 1].user;
            player = {user.id, user.name, 7 * seat, 1000 + 12 * seat, 0, 10 * seat, 14, seat - 1};
        }
        // Of all fields only local_position depends on the viewer, so sit_down() can take the user
        // ids from any position.
        player.server_table_position = seat;
        player.local_position = get_local_position(seat, position);
        players.push_back(player);
    }
    return players;
}

void Party::sit_down(const HouseRules& rules) {
    service::GameSetup setup{kGameId, rules};
    std::ranges::transform(players_seen_from(1), setup.user_ids.begin(), &PlayerClass::user_id);
    service::Subjects& subjects = service.service.subjects();
    subjects.games->start(setup, subjects.now());

    int position = 0;
    for (Guest& guest : guests) {
        Preferences& prefs = guest.app.device.prefs;
        prefs.set_int(pref::kGameId, kGameId);
        prefs.set_int(pref::kMyPosition, ++position);
        prefs.set_float(pref::kPollingInterval, 0.45f);
        prefs.set_string(pref::kPlayers, write_seated_players(players_seen_from(position)));
        guest.app.launch(scenes::kOnlineGame);
    }
}

bool Party::play_until(const std::function<bool()>& reached, double seconds) {
    const Micros end = world.now() + micros(seconds);
    const auto stop = [&] { return reached() || std::ranges::any_of(guests, is_asked); };
    while (world.now() < end) {
        world.run_until(stop, static_cast<double>(end - world.now()) / kSecond);
        // Checked before anyone answers, so the prompt that was waited for is still open when this
        // returns.
        if (reached()) return true;
        for (Guest& guest : guests) {
            if (is_asked(guest) && !answer_prompt(guest.app, guest.game().view(), moves_)) {
                world.run_for(0.1);  // until whatever is in the way has gone
            }
        }
    }
    return reached();
}

bool Party::play_to(Guest& guest, Prompt prompt) {
    return play_until([&] { return guest.prompt() == prompt; });
}

bool Party::give_widow_to(Guest& guest, const std::function<bool()>& reached) {
    const auto is_bidding = [](Guest& each) { return each.prompt() == Prompt::Bid; };
    // A given `reached` replaces the test for Bury. Unlike play_until(), this also bids and passes
    // for guests whose `plays` is off.
    const auto has_widow = [&] { return reached ? reached() : guest.prompt() == Prompt::Bury; };
    while (
        world.run_until([&] { return has_widow() || std::ranges::any_of(guests, is_bidding); })) {
        if (has_widow()) return true;
        Guest& caller = *std::ranges::find_if(guests, is_bidding);
        caller.app.tap(&caller == &guest ? "Bid_Button" : "Player_Pass");
    }
    return false;
}

void Party::quit(Guest& guest) {
    // Goes straight to the service, past the guest's line, so no doom can stop it.
    service.call("send_i_quit.php", guest.user.user_id());
    guest.app.kill();
}

Apps Party::apps() {
    Apps all;
    for (Guest& guest : guests) all.push_back(&guest.app);
    return all;
}

}  // namespace tresk
