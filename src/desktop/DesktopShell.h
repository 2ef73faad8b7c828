/*
 * Declares the desktop's versions of the app's shell and adverts, which both show their panels on
 * one overlay that they do not own. An advert has to be loaded before `can_show` allows it.
 */
#pragma once

#include "desktop/Overlay.h"
#include "platform/Device.h"

namespace tresk {

class DesktopShell final : public Shell {
  public:
    // The references are kept, so settings, overlay and log must outlive the shell.
    DesktopShell(const Settings& settings, Overlay& overlay, DebugLog& log)
        : settings_(settings), overlay_(overlay), log_(log) {}

    bool network_reachable() const override;
    void open_url(const std::string& url) override;
    void play_video(const std::string& url) override { open_url(url); }
    void share(const std::string& subject, const std::string& text) override;
    void prompt_rating(std::function<void()> closed) override;
    void keep_awake() override;
    void quit() override;

  private:
    const Settings& settings_;
    Overlay& overlay_;
    DebugLog& log_;
    // Never goes back to false, so one shell asks for the inhibit at most once.
    bool kept_awake_ = false;
};

// There is no advert network on the desktop; the app's own panel stands in for it.
class HouseAdverts final : public Adverts {
  public:
    explicit HouseAdverts(Overlay& overlay) : overlay_(overlay) {}

    void load(const std::string& unit, std::function<void(bool)> done) override;
    bool can_show() const override { return loaded_; }
    void show(std::function<void()> closed) override;

  private:
    Overlay& overlay_;
    bool loaded_ = false;
};

}  // namespace tresk
