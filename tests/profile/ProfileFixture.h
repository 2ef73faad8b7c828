/*
 * Gives each test an app in which Ann is logged in, a service to answer it and a world whose time
 * both share. A request first looks for an answer in canned and otherwise goes on to the handler
 * the app had before. Tests act through open and tap, which let a second pass for the answer, and
 * then read the scene, the account or the requests sent.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "core/Account.h"
#include "core/Common.h"
#include "core/Pictures.h"
#include "core/PrefKeys.h"
#include "harness/HeadlessApp.h"
#include "harness/LocalService.h"

namespace tresk {

// Ann's app, logged in to the real service.
class ProfileFixture : public testing::Test {
  protected:
    ProfileFixture() {
        auto& handler = app.device.http.handler;
        // Copies the earlier handler before replacing it, or there would be nothing to pass
        // requests on to. canned is read at each request, so a test can add or clear answers as it
        // goes, and a canned answer arrives before the request call returns.
        handler = [this, real = handler](const HttpRequest& request, Http::Done done) {
            for (const auto& [endpoint, response] : canned) {
                if (request.url.find(endpoint) != std::string::npos) return done(response);
            }
            real(request, std::move(done));
        };
    }

    void open(std::string_view scene) {
        app.launch(scene);
        world.run_for(1);
    }
    // Waits for the service's answer.
    void tap(std::string_view target) {
        app.tap(target);
        world.run_for(1);
    }
    Picture picture(std::string_view target) { return app.find(target)->image->picture; }
    bool enabled(std::string_view target) { return app.find(target)->button->interactable; }

    // The tagged text of each request that went to this endpoint.
    std::vector<std::string> sent(const std::string& endpoint) const {
        std::vector<std::string> texts;
        for (const HttpRequest& request : app.device.http.sent) {
            // The 3 is the length of ?p= and the text ends at &k=. A request to the endpoint
            // without such a query is left out, and a text that does not decode makes value()
            // throw.
            const auto start = request.url.find(endpoint + "?p=");
            if (start == std::string::npos) continue;
            const std::string query = request.url.substr(start + endpoint.size() + 3);
            texts.push_back(Common::base64decode(query.substr(0, query.find("&k="))).value());
        }
        return texts;
    }

    static HttpResponse status(int code) { return {.body = Common::tagged("error", code)}; }
    const HttpResponse no_connection{.result = HttpResponse::Result::ConnectionError};

    World world;
    LocalService service{world};
    HeadlessApp app{world};
    // Works on the app's own stores, so test and app see each other's changes.
    Account account{app.device.prefs, app.device.secrets};
    // Has to stand below world, service and app, since members are initialised in the order of
    // declaration. The log-in is therefore done before the constructor puts its handler in place.
    const TestUser ann = service.log_in(app, "Ann");
    std::map<std::string, HttpResponse> canned;  // by endpoint, in place of the service's answer
};

}  // namespace tresk
