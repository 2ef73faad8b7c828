#pragma once

#include <QTimer>
#include <QWidget>
#include <chrono>

#include "desktop/FieldLineEdit.h"
#include "desktop/Overlay.h"
#include "desktop/paint/FramePainter.h"
#include "platform/Engine.h"

namespace tresk {

// Gives the engine its time and input, and repaints what has changed. It sleeps while the scene
// does.
class Window final : public QWidget {
  public:
    Window(Device& device, Overlay& overlay, SceneCatalog catalog, ArtSource art);
    ~Window() override;

    void load(std::string_view scene_name);

    std::function<void()> on_first_frame;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Lets Tab through to keyPressEvent: the fields are the engine's, not widgets.
    bool focusNextPrevChild(bool /*next*/) override { return false; }

  private:
    using Clock = std::chrono::steady_clock;

    // The engine, brought up to the present.
    Engine& engine_now();
    void present();
    void present_soon();
    void present_within(Clock::duration wait);
    void refine();

    Device& device_;
    Overlay& overlay_;
    FramePainter painter_;
    FieldLineEdit editor_{*this};
    QTimer frame_timer_;
    QTimer refine_timer_;
    Engine engine_;

    std::vector<DrawItem> items_;
    QRegion drafted_;
    Quality quality_ = Quality::Draft;
    bool scene_has_pointer_ = false;
    int frames_painted_ = 0;
    Clock::time_point advanced_at_ = Clock::now();
    Clock::time_point presented_at_;
};

}  // namespace tresk
