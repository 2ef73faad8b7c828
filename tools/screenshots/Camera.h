#pragma once

#include <memory>
#include <string>

#include "harness/HeadlessApp.h"

namespace tresk {

class FramePainter;

// Writes pictures into a folder. Throws std::runtime_error when it cannot.
class Camera {
  public:
    explicit Camera(std::string folder);
    ~Camera();

    // The app as it is now, in each of the six window shapes: `name/1-thin.png` and so on, and
    // all of them together in `name.png`. No time passes, and the window gets its size back.
    void shoot(HeadlessApp& app, const std::string& name);
    // All the built-in art, in `art.png`.
    void shoot_art();

  private:
    std::string folder_;
    std::unique_ptr<FramePainter> painter_;
};

}  // namespace tresk
