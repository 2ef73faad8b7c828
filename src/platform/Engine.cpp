/*
 * Drives the current scene: time runs its due routines and then its mailbox, input goes to
 * `Input`, and nearly every entry point closes with `end_frame`. That step updates the controller
 * and the components, and it is the place where a requested scene change is carried out. Until
 * then the old scene stays alive, so code that asks for another scene can still return through it.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <utility>

namespace tresk {
namespace {

// Any more lateness than this is a sleep or a freeze, and is dropped rather than caught up.
constexpr Micros kLongestCatchUp = kSecond / 4;

}  // namespace

Engine::Engine(Device& device, SceneCatalog catalog, Vec2 window_size, std::function<void()> wake)
    : device_(device),
      catalog_(std::move(catalog)),
      window_size_(window_size),
      wake_(std::move(wake)) {
    // An empty scene stands in until the first `load`, so `scene_` and `input_` can be used from
    // the start.
    open("", [](Scene&) { return std::make_unique<Behaviour>(); });
}

void Engine::load(std::string_view scene_name) {
    scene_->load(scene_name);
    end_frame();
}

void Engine::advance(Micros elapsed) {
    run_routines(elapsed);
    run_mailbox();
    end_frame();
}

std::optional<Micros> Engine::time_to_next() const {
    if (!scene_->mailbox_->steps.empty()) return 0;
    return scene_->scheduler_.time_to_next();
}

void Engine::run_routines(Micros elapsed) {
    Scheduler& scheduler = scene_->scheduler_;
    auto next = scheduler.time_to_next();
    // If a routine is due in 0.1 seconds and 5 seconds have passed, only 0.35 seconds are played
    // out.
    if (next) elapsed = std::min(elapsed, *next + kLongestCatchUp);
    // The next due time is read afresh in each round, because the routine that has just run may
    // have scheduled another.
    for (; next && *next <= elapsed; next = scheduler.time_to_next()) {
        elapsed -= *next;
        scheduler.run_next();
        // The rest of the time is dropped, since the scheduler belongs to the scene that is being
        // left.
        if (leaving()) return;
    }
    scheduler.idle(elapsed);
}

void Engine::run_mailbox() {
    auto& steps = scene_->mailbox_->steps;
    // Only what is there now: a step that posts another must not keep the frame from ending.
    for (auto count = steps.size(); count > 0 && !leaving(); --count) {
        // Taken off the queue before it runs, so the step is free to post others.
        const auto step = std::move(steps.front());
        steps.pop_front();
        step();
    }
}

void Engine::resize(Vec2 window_size) {
    if (window_size.x <= 0 || window_size.y <= 0) return;
    window_size_ = window_size;
    scene_->resize(window_size);
    end_frame();
}

void Engine::press(Vec2 point) {
    scene_->touch_count_ = 1;
    input_->press(point);
    end_frame();
}

void Engine::move(Vec2 point) {
    input_->move(point);
    end_frame();
}

void Engine::release(Vec2 point) {
    scene_->touch_count_ = 0;
    input_->release(point);
    end_frame();
}

void Engine::back() {
    if (!input_->back()) scene_->back_pressed_ = true;
    end_frame();
}

void Engine::edit_field(std::string text) {
    input_->edit_field(std::move(text));
    end_frame();
}

void Engine::enter() {
    input_->enter();
    end_frame();
}

void Engine::update() {
    // Any update may ask for another scene, so the question is put again before each one.
    if (!leaving()) scene_->controller_->Update();
    for (const auto& component : scene_->components_) {
        if (!leaving()) component->Update();
    }
    // The back key is seen by one round of updates only.
    scene_->back_pressed_ = false;
}

void Engine::end_frame() {
    // A newly opened scene gets its first update before the frame ends, and may itself ask for
    // another. An unknown name is logged; the request has been cleared by then, so the present
    // scene simply goes on.
    for (update(); leaving(); update()) {
        const std::string name = *std::exchange(scene_->next_scene_, std::nullopt);
        if (const auto entry = catalog_.find(name); entry != catalog_.end()) {
            open(name, entry->second);
        } else {
            device_.log.write("There is no scene named " + name);
        }
    }
    if (const NodeHandle field = std::exchange(scene_->field_to_focus_, {})) input_->focus(*field);
    device_.prefs.save();
}

void Engine::open(const std::string& scene_name, const ControllerMaker& make_controller) {
    scene_.reset();
    scene_ = std::make_unique<Scene>(scene_name, device_, window_size_, wake_);
    input_ = std::make_unique<Input>(scene_->root());
    scene_->controller_ = make_controller(*scene_);
    // The controller is built before this loop and started after it, so it finds the components
    // already started.
    for (const auto& component : scene_->components_) component->Start();
    scene_->controller_->Start();
}

}  // namespace tresk
