/*
 * Implements the device's interfaces in memory, as structs with open fields. A test sets some
 * fields beforehand to steer the answers and reads others afterwards to see what was asked.
 * `HeadlessDevice` owns one of each part and offers them together through `interfaces`, which is
 * what a scene takes.
 */
#pragma once

// A device without a machine behind it: everything lives in memory, and all that the game asks
// for is recorded, for a test to look at.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Device.h"

namespace tresk {

struct MemorySecrets final : SecretStore {
    std::optional<std::string> session_key() const override { return key; }
    void set_session_key(const std::string& new_key) override { key = new_key; }
    void remove_session_key() override { key.reset(); }

    std::optional<std::string> key;
};

// Without a handler there is no network.
struct PluggableHttp final : Http {
    void send(const HttpRequest& request, Done done) override;

    // Called after the request has been added to `sent`, so a handler that counts the requests
    // there finds its own included.
    std::function<void(const HttpRequest&, Done)> handler;
    std::vector<HttpRequest> sent;
};

struct RecordedLog final : DebugLog {
    // Ends each entry with a line feed, so writing "a" and then "b" gives two lines in `text`.
    void write(std::string_view line) override { text.append(line).push_back('\n'); }

    std::string text;
};

struct RecordedAudio final : Audio {
    void play(Sound sound) override { played.push_back(sound); }

    std::vector<Sound> played;
};

struct RecordedShell final : Shell {
    // Independent of `PluggableHttp`: setting `reachable` to false does not make requests fail,
    // nor does a missing handler change this answer.
    bool network_reachable() const override { return reachable; }
    void open_url(const std::string& url) override { opened_urls.push_back(url); }
    void play_video(const std::string& url) override { played_videos.push_back(url); }
    void share(const std::string& subject, const std::string& text) override {
        shared.emplace_back(subject, text);
    }
    void prompt_rating(std::function<void()> closed) override;
    void keep_awake() override { kept_awake = true; }
    // Only raises the flag and returns, so the code after the call still runs.
    void quit() override { has_quit = true; }

    bool reachable = true;
    std::vector<std::string> opened_urls;
    std::vector<std::string> played_videos;
    std::vector<std::pair<std::string, std::string>> shared;
    int rating_prompts = 0;
    bool kept_awake = false;
    bool has_quit = false;
};

// An advert loads when a unit is set, and is closed as soon as it is shown.
struct RecordedAdverts final : Adverts {
    void load(const std::string& unit, std::function<void(bool)> done) override;
    bool can_show() const override { return loaded; }
    void show(std::function<void()> closed) override;

    // Raised by `load` for a unit that is not empty and lowered by `show`, so `can_show` needs a
    // new load after every showing.
    bool loaded = false;
    int shown = 0;
};

struct RecordedAnalytics final : Analytics {
    // Answers before it returns, with what `dependencies` holds at that moment; a test that wants
    // another answer sets it first.
    void check_dependencies(std::function<void(Dependencies)> done) override { done(dependencies); }
    void enable_collection() override { collecting = true; }
    void log_app_open() override { ++app_opens; }
    void log_level_end(const std::string& level_name) override {
        ended_levels.push_back(level_name);
    }

    Dependencies dependencies{.available = true};
    bool collecting = false;
    int app_opens = 0;
    std::vector<std::string> ended_levels;
};

struct ScriptedGallery final : Gallery {
    void browse_and_crop(std::function<void(GalleryEvent)> on_event) override;

    std::vector<GalleryEvent> events{GalleryEvent{}};  // what the next visit reports
};

struct HeadlessDevice {
    // With the fixed default seed, every run draws the same numbers unless a test chooses another.
    explicit HeadlessDevice(std::uint64_t seed = 1) : random(seed) {}
    // The members of `interfaces` refer to the parts of this very object, so a copy would go on
    // using the parts of its source.
    HeadlessDevice(const HeadlessDevice&) = delete;
    HeadlessDevice& operator=(const HeadlessDevice&) = delete;

    // Loaded without an environment, so variables set on the machine do not reach a test.
    Settings settings = load_settings();
    Preferences prefs;
    MemorySecrets secrets;
    PluggableHttp http;
    SeededRandom random;
    RecordedLog log;
    RecordedAudio audio;
    RecordedShell shell;
    RecordedAdverts adverts;
    RecordedAnalytics analytics;
    ScriptedGallery gallery;

    // Declared last, because members are initialised in order of declaration and this one is bound
    // to those above.
    Device interfaces{settings, prefs, secrets, http,      random, log,
                      audio,    shell, adverts, analytics, gallery};
};

}  // namespace tresk
