#pragma once

#include <deque>
#include <string>
#include <vector>

#include "service/game/Hand.h"
#include "sim/OnlineSim.h"
#include "sim/OnlineUser.h"

namespace tresk {

// One simulated game, from the main menus to its end. The seed draws everything.
class OnlineMatch {
  public:
    OnlineMatch(const OnlineSimOptions& options, std::uint64_t seed);

    // Adds the game to the totals. Gives what went wrong, or no text.
    std::string play(OnlineTotals& totals);

  private:
    // A user leaves `delay` seconds after the service has reached the phase in that hand, or
    // else after being prompted.
    struct Departure {
        OnlineUser* user = nullptr;
        OnlineUser::Exit exit{};
        int hand = 0;
        service::Phase phase{};
        Prompt prompt = Prompt::None;
        double delay = 0;
    };

    void gather();
    void choose_rules(HeadlessApp& host);
    void plan_departures();
    Departure draw_departure();

    void served(const OnlineUser& user, const HttpRequest& request, const HttpResponse& response,
                bool heard);
    void watch_service(int game_id);
    bool watch();
    bool run();

    std::string divergence() const;
    std::string error() const;
    std::string standstill();
    bool was_charged(const OnlineUser& user);

    const OnlineSimOptions& options_;
    SeededRandom random_;
    World world_;
    LocalService service_;
    std::deque<OnlineUser> users_;
    std::vector<Departure> departures_;

    int hand_number_ = 0;
    service::Phase phase_{};
    std::vector<TableState> hands_;  // as the service ended them
    int resyncs_ = 0;
};

}  // namespace tresk
