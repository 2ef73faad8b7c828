#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "platform/Geometry.h"
#include "platform/Preferences.h"

namespace tresk {

// Real processes keep real time, so these tests poll. False after `seconds`.
bool eventually(const std::function<bool()>& condition, int seconds = 60);

// The program tresk on a display of its own, used through the X server's mouse and keyboard.
class RealWindow {
  public:
    static constexpr Vec2 kSize{540, 960};

    explicit RealWindow(const std::string& service_url);
    ~RealWindow();

    void click(Vec2 point);
    void type(const std::string& text);
    void press(const char* key);

    // Counts the lines of the debug log that hold the text.
    int logged(const char* text) const;
    Preferences stored() const;

  private:
    void xdotool(const QStringList& arguments);

    QTemporaryDir folder_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess display_;
    QProcess app_;
};

}  // namespace tresk
