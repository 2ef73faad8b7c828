/*
 * Stands between one app and the service, and delays, drops or doubles requests at random. send
 * draws the fate of an exchange when the request leaves and books it on the world's clock; serve
 * runs on arrival and tells the observer whether the app will hear the answer.
 */
#include "harness/BadNetwork.h"

#include "harness/HeadlessApp.h"

namespace tresk {
namespace {

// How long the desktop waits on a silent request that has no time-out of its own.
constexpr double kLongestSilence = 15;
constexpr double kMillisecond = 0.001;

HttpResponse timed_out() {
    return {.result = HttpResponse::Result::ConnectionError, .error = "Request timeout"};
}

}  // namespace

BadNetwork::BadNetwork(World& world, LocalService& service, HeadlessApp& app, std::uint64_t seed)
    : world_(world), service_(service), random_(seed) {
    app.device.http.handler = std::bind_front(&BadNetwork::send, this);
}

void BadNetwork::send(const HttpRequest& request, const Http::Done& done) {
    const auto [loss_percent, latency_ms] = faults ? faults(request) : NetworkFaults{};
    const int delay_ms = random_.range(0, latency_ms + 1);
    const double round_trip = 2 * service_.latency + delay_ms * kMillisecond;
    // At most the whole extra delay falls on the way there, so the way back keeps at least the
    // plain latency.
    const double way_there = service_.latency + random_.range(0, delay_ms + 1) * kMillisecond;
    const double patience = request.timeout_seconds > 0 ? request.timeout_seconds : kLongestSilence;

    const bool dropped = chance(loss_percent);
    const bool heard = !dropped && round_trip < patience;
    if (!heard) world_.after(patience, std::bind_front(done, timed_out()));
    // About half the dropped exchanges end here, before the service; the others are still served,
    // and only their answer is lost.
    if (dropped && chance(50)) return;

    world_.after(way_there, [=, this] {
        HttpResponse response = serve(request, heard);
        if (heard) world_.after(round_trip - way_there, std::bind_front(done, std::move(response)));
    });
    // The second copy can overtake the first, and its answer goes to nobody.
    if (chance(loss_percent)) {
        world_.after(service_.latency + random_.range(0, latency_ms + 1) * kMillisecond,
                     [this, request] { serve(request, false); });
    }
}

HttpResponse BadNetwork::serve(const HttpRequest& request, bool heard) {
    HttpResponse response = service_.respond(request);
    if (on_served) on_served(request, response, heard);
    return response;
}

}  // namespace tresk
