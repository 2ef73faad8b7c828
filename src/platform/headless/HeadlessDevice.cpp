/*
 * Records what is asked for and, unless an HTTP handler is plugged in, calls back before
 * returning.
 */
#include "platform/headless/HeadlessDevice.h"

namespace tresk {

void PluggableHttp::send(const HttpRequest& request, Done done) {
    sent.push_back(request);
    // The handler takes `done` over and decides when and how to answer.
    if (handler) return handler(request, std::move(done));
    done({.result = HttpResponse::Result::ConnectionError, .error = "Cannot connect to host"});
}

void RecordedShell::prompt_rating(std::function<void()> closed) {
    ++rating_prompts;
    if (closed) closed();
}

void RecordedAdverts::load(const std::string& unit, std::function<void(bool)> done) {
    loaded = !unit.empty();
    done(loaded);
}

void RecordedAdverts::show(std::function<void()> closed) {
    loaded = false;
    ++shown;
    closed();
}

void ScriptedGallery::browse_and_crop(std::function<void(GalleryEvent)> on_event) {
    // The list is not used up, so a second visit reports the same events. `on_event` must not
    // alter it during the loop.
    for (const GalleryEvent& event : events) on_event(event);
}

}  // namespace tresk
