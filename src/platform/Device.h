#pragma once

// All that the game needs of the machine it runs on. A device may call a callback at any time;
// a scene passes it through Scene::callback, which makes that safe.

#include <functional>
#include <memory>
#include <string>

#include "platform/DebugLog.h"
#include "platform/Http.h"
#include "platform/Picture.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/SecretStore.h"
#include "platform/Settings.h"

namespace tresk {

enum class Sound {
    Button,
    Tap,
    Shuffle,
    Deal1,
    Deal2,
    Deal3,
    Deal4,
    Discard1,
    Discard2,
    Discard3,
    Discard4,
    TakeTrick,
    YourTurn,
    Clock,
    Chat1,
    Chat2,
    Congratulations,
    Win,
    Lose,
};

class Audio {
  public:
    virtual ~Audio() = default;

    virtual void play(Sound sound) = 0;
};

// The system around the app.
class Shell {
  public:
    virtual ~Shell() = default;

    virtual bool network_reachable() const = 0;
    virtual void open_url(const std::string& url) = 0;
    virtual void play_video(const std::string& url) = 0;
    virtual void share(const std::string& subject, const std::string& text) = 0;
    virtual void prompt_rating(std::function<void()> closed) = 0;
    virtual void keep_awake() = 0;
    virtual void quit() = 0;
};

// One interstitial advert at a time.
class Adverts {
  public:
    virtual ~Adverts() = default;

    // Drops the advert that is held and asks for another.
    virtual void load(const std::string& unit, std::function<void(bool loaded)> done) = 0;
    virtual bool can_show() const = 0;
    // Uses the advert up.
    virtual void show(std::function<void()> closed) = 0;
};

class Analytics {
  public:
    struct Dependencies {
        bool available = false;
        std::string status;
        std::string exception;
    };

    virtual ~Analytics() = default;

    virtual void check_dependencies(std::function<void(Dependencies)> done) = 0;
    virtual void enable_collection() = 0;
    virtual void log_app_open() = 0;
    virtual void log_level_end(const std::string& level_name) = 0;
};

struct GalleryEvent {
    enum class Kind { ImageSelected, ImageLoaded, VideoSelected, Error, Cancel };

    Kind kind = Kind::Cancel;
    std::string detail;                      // the file's path, or the error's message
    std::shared_ptr<const Texture> picture;  // of ImageLoaded: upright, and cropped square
};

class Gallery {
  public:
    virtual ~Gallery() = default;

    virtual void browse_and_crop(std::function<void(GalleryEvent)> on_event) = 0;
};

struct Device {
    const Settings& settings;
    Preferences& prefs;
    SecretStore& secrets;
    Http& http;
    Random& random;
    DebugLog& log;
    Audio& audio;
    Shell& shell;
    Adverts& adverts;
    Analytics& analytics;
    Gallery& gallery;
};

}  // namespace tresk
