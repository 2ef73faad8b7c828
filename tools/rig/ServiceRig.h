#pragma once

#include <string>
#include <vector>

#include "core/PlayingCard.h"
#include "platform/Settings.h"
#include "rig/Requests.h"
#include "service/Service.h"

namespace tresk {

// The real service in this process, on a clock and a seed of the caller's.
class ServiceRig {
  public:
    // Noon on 1 March 2027.
    static constexpr service::Time kStart = std::chrono::seconds(1'803'902'400);
    // Every request comes from the same address, that of no network, and tools sign up thousands.
    static constexpr int kManySignUps = 1'000'000;

    // `elapsed` counts from `kStart`. Without a file the database is in memory.
    explicit ServiceRig(service::Clock elapsed, std::uint64_t seed = 1,
                        std::filesystem::path database = {});
    ServiceRig(const ServiceRig&) = delete;
    ServiceRig& operator=(const ServiceRig&) = delete;

    // Signs the fields and gives the answer's text.
    std::string call(std::string_view endpoint, const std::string& fields);
    service::Answer get(const std::string& target);
    TestUser sign_up(const std::string& name);

    // Shortcuts to records that would take whole games to earn. A win needs a person who lost.
    void record_win(int winner_id, int loser_id, int other_loser_id = 2);
    void record_abandonment(int user_id);
    void record_meld(int user_id, int points, const CardList& cards, bool double_deck = false);

    // The password in the last mail.
    std::string mailed_password() const;

    const Settings settings = load_settings();
    std::vector<service::Mail> mails;
    SeededRandom random;
    service::Service service;
};

}  // namespace tresk
