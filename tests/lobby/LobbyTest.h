/*
 * Gives lobby tests a headless app whose requests are answered by a service in the same process,
 * except where a test puts a canned answer in the way. The handler set by connect() looks up the
 * endpoint of a request in script, asks the service only if nothing is found there, and hands over
 * either answer after latency on the World's clock. Tests check the other direction with sent(),
 * which decodes the requests that the device recorded. The fixture holds the world and the service
 * that the apps of one test share.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "core/Common.h"
#include "core/PrefKeys.h"
#include "harness/LobbyWalk.h"
#include "harness/LocalService.h"

namespace tresk {

inline const HttpResponse kNoConnection{.result = HttpResponse::Result::ConnectionError,
                                        .error = "no route to the service"};
inline const HttpResponse kHotelPage{.body = "<html><body>Welcome to our Wi-Fi</body></html>"};

inline HttpResponse with_status(int status, const std::string& fields = {}) {
    return {.body = Common::tagged("error", status) + fields};
}

// An app on the real service, but for the endpoints whose answers a test has scripted.
// It stops at the door of the online table.
class LobbyApp : public HeadlessApp {
  public:
    LobbyApp(World& world, LocalService& service) : HeadlessApp(world, 1, catalog()) {
        connect(world, service);
    }
    LobbyApp(World& world, LocalService& service, const std::string& name)
        : HeadlessApp(world, 1, catalog()), user(service.log_in(*this, name)) {
        // The handler goes in after the log-in but before the first launch, so what the first
        // scene requests already passes through script.
        connect(world, service);
        launch();
    }

    // The tagged texts that went to an endpoint.
    std::vector<std::string> sent(const std::string& endpoint) const {
        std::vector<std::string> texts;
        for (const HttpRequest& request : device.http.sent) {
            if (endpoint_of(request) != endpoint) continue;
            // The text stands in Base64 between "?p=" and "&k=", and the 3 skips the former.
            const std::size_t start = request.url.find("?p=") + 3;
            const std::string p = request.url.substr(start, request.url.find("&k=") - start);
            texts.push_back(Common::base64decode(p).value());
        }
        return texts;
    }

    TestUser user;
    Preferences& prefs = device.prefs;
    std::map<std::string, HttpResponse> script;
    double latency = 0.04;

  private:
    static SceneCatalog catalog() {
        SceneCatalog catalog = all_scenes();
        catalog[std::string(scenes::kOnlineGame)] = [](Scene&) {
            return std::make_unique<Behaviour>();
        };
        return catalog;
    }

    static std::string endpoint_of(const HttpRequest& request) {
        const std::string path = request.url.substr(0, request.url.find('?'));
        return path.substr(path.rfind('/') + 1);
    }

    void connect(World& world, LocalService& service) {
        device.http.handler = [&, this](const HttpRequest& request, const Http::Done& done) {
            const auto scripted = script.find(endpoint_of(request));
            // A scripted answer keeps the request from the service, so nothing changes there.
            const bool real = scripted == script.end();
            world.after(latency,
                        std::bind_front(done, real ? service.respond(request) : scripted->second));
        };
    }
};

class LobbyTest : public testing::Test {
  protected:
    World world;
    LocalService service{world};
};

}  // namespace tresk
