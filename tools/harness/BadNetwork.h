#pragma once

#include <cstdint>
#include <functional>

#include "harness/LocalService.h"

namespace tresk {

struct NetworkFaults {
    int loss_percent = 0;  // that many exchanges are dropped, and as many requests arrive twice
    int latency_ms = 0;    // each exchange takes up to this much longer
};

// One app's line to the service. A lost exchange is never reported: as on a real device, the app
// learns of it when its time-out, or else the device's patience, has run out.
class BadNetwork {
  public:
    // Takes over the app's requests, and must live as long as the world runs.
    BadNetwork(World& world, LocalService& service, HeadlessApp& app, std::uint64_t seed);
    BadNetwork(const BadNetwork&) = delete;
    BadNetwork& operator=(const BadNetwork&) = delete;

    // Asked as each request is sent.
    std::function<NetworkFaults(const HttpRequest&)> faults;
    // Told of each request that reaches the service; `heard` when the app will get this answer.
    std::function<void(const HttpRequest&, const HttpResponse&, bool heard)> on_served;

  private:
    void send(const HttpRequest& request, const Http::Done& done);
    HttpResponse serve(const HttpRequest& request, bool heard);
    bool chance(int percent) { return random_.range(0, 100) < percent; }

    World& world_;
    LocalService& service_;
    SeededRandom random_;
};

}  // namespace tresk
