/*
 * Steps a virtual clock: each step picks the earliest of the queued events and the apps' due
 * times, moves now_ there and runs it.
 */
#include "harness/World.h"

#include <algorithm>

#include "harness/HeadlessApp.h"

namespace tresk {

void World::after(double seconds, std::function<void()> event) {
    events_.emplace(now_ + micros(seconds), std::move(event));
}

void World::run_for(double seconds) {
    run_until([] { return false; }, seconds);
}

bool World::run_until(const std::function<bool()>& done, double seconds) {
    const Micros limit = now_ + micros(seconds);
    while (!done()) {
        if (!step(limit)) return done();
    }
    return true;
}

bool World::step(Micros limit) {
    Micros next = events_.empty() ? limit + 1 : events_.begin()->first;
    HeadlessApp* due_app = nullptr;
    for (HeadlessApp* app : apps_) {
        const auto due = app->next_due();
        // On a tie the queued event runs before the app.
        if (!due || *due >= next) continue;
        next = *due;
        due_app = app;
    }
    now_ = std::clamp(next, now_, limit);
    if (next > limit) return false;

    if (due_app) {
        due_app->catch_up();
    } else {
        // Extracting takes the event off the queue before it runs, so it may queue others itself.
        events_.extract(events_.begin()).mapped()();
    }
    return true;
}

}  // namespace tresk
