#pragma once

// One online game to be steered by hand, for tests and pictures: its people, the real service,
// and between them lines on which single requests can be lost, delayed or falsified.

#include <deque>

#include "harness/LobbyWalk.h"
#include "harness/LocalService.h"
#include "online/OnlineGame.h"
#include "sim/TapPlayer.h"

namespace tresk {

struct SentRequest {
    std::string endpoint;
    std::string text;
    double time = 0;  // seconds
};

// What becomes of a request.
struct Fate {
    bool arrives = true;
    bool answered = true;  // or else the app gets a connection error
    double delay = 0;      // of the answer
    std::function<std::string(std::string answer)> rewrite;
};

constexpr int kAlways = 1'000'000;
inline const Fate kLostRequest{.arrives = false, .answered = false};
inline const Fate kLostAnswer{.answered = false};
// The service never hears of the request, and the app gets this answer.
Fate forged(std::string answer);

class Guest {
  public:
    Guest(World& world, LocalService& service, const std::string& name, std::uint64_t seed);

    OnlineGame& game() { return *app.controller<OnlineGame>(); }
    TableState& table() { return game().table(); }
    Prompt prompt() { return prompt_of(game().view()); }
    // The error popup's text, or nothing.
    std::string error();

    // The next `count` requests to the endpoint, of those that hold `text`, meet this fate.
    void doom(std::string endpoint, Fate fate, int count = 1, std::string text = {});
    void mend_line() { dooms_.clear(); }
    // The next check-in brings these blocks. Later messages of the service no longer count as new.
    void tell(const std::string& blocks);
    std::vector<SentRequest> sent_to(std::string_view endpoint) const;

    HeadlessApp app;
    TestUser user;
    bool plays = true;  // answers every prompt while the party plays
    std::vector<SentRequest> sent;

  private:
    struct Doom {
        std::string endpoint;
        Fate fate;
        int count;
        std::string text;
    };

    void send(const HttpRequest& request, const Http::Done& done);
    Fate fate_of(const SentRequest& request);

    World& world_;
    LocalService& service_;
    std::vector<Doom> dooms_;
    int forged_mid_ = 1000;
};

class Party {
  public:
    static constexpr int kGameId = 4711;

    // The people take the service's seats in this order, and robots the rest.
    explicit Party(const std::vector<std::string>& names, std::uint64_t seed = 1);

    // Hands the game over as the pre-game room would, and opens the table on every app.
    void sit_down(const HouseRules& rules = {});
    // Looks after every step; false when `seconds` have passed first.
    bool play_until(const std::function<bool()>& reached, double seconds = 600);
    // Until this guest, who is left to answer it, has the prompt.
    bool play_to(Guest& guest, Prompt prompt);
    // The guest bids and the others pass, until the guest is to bury or `reached`.
    bool give_widow_to(Guest& guest, const std::function<bool()>& reached = {});
    // The guest's app ends, having told the service.
    void quit(Guest& guest);

    Guest& operator[](std::size_t index) { return guests.at(index); }
    Apps apps();

    World world;
    LocalService service;
    std::deque<Guest> guests;

  private:
    std::vector<PlayerClass> players_seen_from(int position) const;

    Moves moves_;
};

}  // namespace tresk
