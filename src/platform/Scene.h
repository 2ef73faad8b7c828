#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Node.h"
#include "platform/Routine.h"

namespace tresk {

// The controller of a scene, or a component in it. Its constructor builds the objects.
class Behaviour {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    // Components start before the controller.
    virtual void Start() {}
    // Once per frame, the controller first. There is a frame after the start, after every input
    // and whenever routines have run; while nothing happens there are none.
    virtual void Update() {}
};

// One screen: its objects, its routines, and its way to the device.
class Scene {
  public:
    static constexpr float kCanvasHeight = 1140;
    static constexpr float kCanvasMinWidth = 510;

    // `wake` is called when the device has left work for the next frame.
    Scene(std::string name, Device& device, Vec2 window_size, std::function<void()> wake = {});
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Device& device() const { return device_; }
    Preferences& prefs() const { return device_.prefs; }
    void log(std::string_view line) const { device_.log.write(line); }

    // The window, in its pixels; the canvases are its children.
    Node& root() { return root_; }
    // Fills the window, origin at the centre. It is kCanvasHeight high unless that would leave it
    // less than its minimum width; then it is that wide, and higher.
    Node& canvas() { return *canvases_.front().node; }
    void set_min_width(float min_width);
    // A further canvas, drawn on top of those before it.
    Node& add_canvas(float height, float min_width);
    float aspect() const { return root_.size_delta.x / root_.size_delta.y; }

    // In this frame, and nothing open took it.
    bool back_pressed() const { return back_pressed_; }
    int touch_count() const { return touch_count_; }

    // Takes effect once the running step has ended; the last call wins.
    void load(std::string_view scene_name) { next_scene_ = scene_name; }
    // Gives this input field the keyboard at the end of the frame.
    void focus(Node& field) { field_to_focus_ = field; }

    // While the scene is being built.
    template <typename Component, typename... Arguments>
    Component& add_component(Arguments&&... arguments) {
        auto component = std::make_unique<Component>(std::forward<Arguments>(arguments)...);
        return static_cast<Component&>(*components_.emplace_back(std::move(component)));
    }

    void start(Routine routine) { std::move(routine).start_on(scheduler_); }
    Task<HttpResponse> send(HttpRequest request);

    // Wraps a handler for the device: it runs as a step of this scene, or not at all once the
    // scene has ended.
    template <typename... Arguments, typename Handler>
    std::function<void(Arguments...)> callback(Handler handler) {
        return [mailbox = std::weak_ptr(mailbox_), handler](Arguments... arguments) {
            if (const auto open = mailbox.lock()) open->post([=] { handler(arguments...); });
        };
    }

  private:
    friend class Engine;

    struct Canvas {
        Node* node;
        float height;
        float min_width;
    };
    struct Mailbox {
        void post(std::function<void()> step);

        std::deque<std::function<void()>> steps;
        std::function<void()> wake;
    };

    void resize(Vec2 window_size);

    std::string name_;
    Device& device_;
    Node root_;
    std::vector<Canvas> canvases_;
    bool back_pressed_ = false;
    int touch_count_ = 0;
    std::optional<std::string> next_scene_;
    NodeHandle field_to_focus_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    std::unique_ptr<Behaviour> controller_;
    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    Scheduler scheduler_;  // last, so that the routines end before what they work on
};

}  // namespace tresk
