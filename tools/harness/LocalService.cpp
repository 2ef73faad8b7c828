/*
 * Answers the apps' requests inside the simulated world. connect delays a request by the latency
 * each way, respond translates between the app's HTTP types and the service's, and a timer that
 * renews itself ticks the service once a second.
 */
#include "harness/LocalService.h"

#include "core/Account.h"
#include "harness/HeadlessApp.h"

namespace tresk {
namespace {

service::Clock clock_of(const World& world) {
    return [&world] {
        return std::chrono::floor<service::Time>(std::chrono::microseconds(world.now()));
    };
}

}  // namespace

LocalService::LocalService(World& world, std::uint64_t seed)
    : ServiceRig(clock_of(world), seed), world_(world) {
    keep_ticking();
}

void LocalService::connect(HeadlessApp& app) {
    app.device.http.handler = [this](const HttpRequest& request, Http::Done done) {
        // The service acts halfway: with 0.02 each way it sees the request after 0.02 seconds and
        // the app hears after 0.04.
        world_.after(latency, [this, request, done = std::move(done)] {
            world_.after(latency, std::bind_front(done, respond(request)));
        });
    };
}

void LocalService::log_in(HeadlessApp& app, const TestUser& user) {
    connect(app);
    Account account(app.device.prefs, app.device.secrets);
    account.log_in(user.id, user.key);
    account.set_player_name(user.name);
}

TestUser LocalService::log_in(HeadlessApp& app, const std::string& name) {
    TestUser user = sign_up(name);
    log_in(app, user);
    return user;
}

HttpResponse LocalService::respond(const HttpRequest& request) {
    // The search starts past the double slash, so the slash it finds ends the host and begins the
    // path.
    const std::size_t path = request.url.find('/', request.url.find("//") + 2);
    service::Request received{.target = request.url.substr(path)};
    for (const FormField& field : request.form) received.form[field.name] = field.value;
    service::Answer answer = service.answer(received);
    // Any other status reaches the app as a protocol error, without the body.
    if (answer.status == 200) return {.body = std::move(answer.body)};
    return {.result = HttpResponse::Result::ProtocolError,
            .error = "HTTP status " + std::to_string(answer.status)};
}

void LocalService::keep_ticking() {
    world_.after(1, [this] {
        service.tick();
        keep_ticking();
    });
}

}  // namespace tresk
