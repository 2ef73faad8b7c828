#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Frame.h"
#include "platform/Scene.h"

namespace tresk {

using ControllerMaker = std::function<std::unique_ptr<Behaviour>(Scene&)>;
using SceneCatalog = std::map<std::string, ControllerMaker, std::less<>>;

template <typename Controller>
ControllerMaker controlled_by() {
    return [](Scene& scene) { return std::make_unique<Controller>(scene); };
}

// Runs one scene at a time. The device reports time and input, and paints the frames; it lets
// the time pass before it reports an input. Points are in the window's pixels.
class Engine {
  public:
    // `wake` asks the device for an early `advance`.
    Engine(Device& device, SceneCatalog catalog, Vec2 window_size, std::function<void()> wake = {});

    void load(std::string_view scene_name);
    Scene& scene() { return *scene_; }
    Behaviour& controller() { return *scene_->controller_; }

    // Runs the routines that are due, each at its own time, then what the device has left.
    void advance(Micros elapsed);
    // How long the device may sleep; nothing while the scene only waits for the user.
    std::optional<Micros> time_to_next() const;

    void resize(Vec2 window_size);
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void leave() { input_->leave(); }
    void wheel(Vec2 point, float pixels) { input_->wheel(point, pixels); }
    // Closes the topmost thing open; with none, the scene sees the key.
    void back();
    void focus_next_field(bool backwards) { input_->focus_next_field(backwards); }
    void edit_field(std::string text);
    void enter();

    Frame frame() { return make_frame(scene_->root(), *input_); }

  private:
    bool leaving() const { return scene_->next_scene_.has_value(); }
    void run_routines(Micros elapsed);
    void run_mailbox();
    void update();
    void end_frame();
    void open(const std::string& scene_name, const ControllerMaker& make_controller);

    Device& device_;
    SceneCatalog catalog_;
    Vec2 window_size_;
    std::function<void()> wake_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Input> input_;
};

}  // namespace tresk
