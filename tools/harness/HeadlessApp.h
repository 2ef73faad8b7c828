#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SceneNames.h"
#include "game/Scenes.h"
#include "harness/World.h"
#include "platform/headless/HeadlessDevice.h"

namespace tresk {

constexpr Vec2 kPhoneWindow{540, 1140};
constexpr Vec2 kWideWindow{1600, 900};

// The whole app on a headless device, used as a person uses it.
//
// A `target` names a shown object: by its name or its text ("JoinButton", "Join"), narrowed if
// need be by the names of objects that it lies in ("ErrorPopup/OkButton"). Tapping or typing
// where a person could not throws std::runtime_error, which lists what the screen shows.
class HeadlessApp {
  public:
    explicit HeadlessApp(World& world, std::uint64_t seed = 1, SceneCatalog catalog = all_scenes());
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;
    ~HeadlessApp();

    // Starts the app anew; of an earlier run only what it stored is left.
    void launch(std::string_view scene_name = scenes::kMenu);
    // Ends the app without warning.
    void kill() { engine_.reset(); }
    bool running() const { return engine_ != nullptr; }

    Engine& engine() { return *engine_; }
    const std::string& scene_name() { return engine_->scene().name(); }
    // Null while another scene is live.
    template <typename Controller>
    Controller* controller() {
        return dynamic_cast<Controller*>(&engine_->controller());
    }

    void tap(std::string_view target);
    // False, and no tap, when no part of the object can be reached.
    bool try_tap(const Node& node);
    void tap_at(Vec2 point);
    // Replaces what the field holds.
    void type(std::string_view target, std::string text);
    void back();
    void enter();
    void resize(Vec2 window_size);
    Vec2 window_size() const { return window_size_; }

    // The topmost shown object that fits, or null.
    Node* find(std::string_view target);
    // Of a text, a field or a button's caption.
    std::string text_of(std::string_view target);
    // Some shown text contains this.
    bool shows(std::string_view text);
    std::vector<std::string> texts();

    HeadlessDevice device;

  private:
    friend class World;

    std::optional<Micros> next_due() const;
    void catch_up();
    void scroll_to(const Node& node);
    [[noreturn]] void fail(const std::string& what);

    World& world_;
    SceneCatalog catalog_;
    Vec2 window_size_ = kPhoneWindow;
    Micros synced_at_ = 0;
    std::unique_ptr<Engine> engine_;
};

}  // namespace tresk
