#pragma once

#include <QElapsedTimer>

#include "platform/Device.h"

namespace tresk {

// Writes to the standard error, each line with the seconds since the start.
class ConsoleLog final : public DebugLog {
  public:
    explicit ConsoleLog(bool verbose) : verbose_(verbose) { clock_.start(); }

    void write(std::string_view line) override;

  private:
    bool verbose_;
    QElapsedTimer clock_;
};

// Nothing leaves the device.
class LoggedAnalytics final : public Analytics {
  public:
    explicit LoggedAnalytics(DebugLog& log) : log_(log) {}

    void check_dependencies(std::function<void(Dependencies)> done) override {
        done({.available = true});
    }
    void enable_collection() override { log_.write("Analytics: collection on"); }
    void log_app_open() override { log_.write("Analytics: app open"); }
    void log_level_end(const std::string& level_name) override {
        log_.write("Analytics: level end " + level_name);
    }

  private:
    DebugLog& log_;
};

}  // namespace tresk
