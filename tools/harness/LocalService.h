#pragma once

#include "harness/World.h"
#include "platform/Http.h"
#include "rig/ServiceRig.h"

namespace tresk {

// The real service on the world's clock, at the other end of the headless apps' network.
// It must live as long as the world runs.
class LocalService : public ServiceRig {
  public:
    explicit LocalService(World& world, std::uint64_t seed = 1);

    void connect(HeadlessApp& app);
    // Connects the app and stores the log-in, as if the user had typed it.
    void log_in(HeadlessApp& app, const TestUser& user);
    // The same with a new account.
    TestUser log_in(HeadlessApp& app, const std::string& name);

    // At once, for a test that puts a network of its own in between.
    HttpResponse respond(const HttpRequest& request);

    double latency = 0.02;  // seconds, each way

  private:
    void keep_ticking();

    World& world_;
};

}  // namespace tresk
