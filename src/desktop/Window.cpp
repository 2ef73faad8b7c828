/*
 * Shows the engine's frames in a widget, and passes input to the engine or, while a dialog is
 * open, to the overlay. engine_now() brings the engine's clock up to date before it is used;
 * present() then takes a frame, adds the overlay, repaints what changed and sets the timer for the
 * next one. Painting starts as a draft, and a second timer has the drafted regions painted again
 * exactly.
 */
#include "desktop/Window.h"

#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "desktop/paint/Convert.h"

namespace tresk {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrameTime = 16ms;
constexpr auto kDraftLifetime = 100ms;
constexpr QSize kPhoneSize{540, 960};
// Below this the text of the layouts can no longer be read, nor their buttons hit.
constexpr QSize kSmallestSize{320, 400};
constexpr double kMostOfScreen = 0.9;
constexpr float kAnglePerNotch = 120;
constexpr float kNotchesPerWindow = 10;

// Fits the phone's shape into nine tenths of the free screen, and never exceeds the phone's size.
// On 1366x768 the room is 1229x691, which gives 388x691.
QSize opening_size(const QScreen& screen) {
    const QSize room = screen.availableSize() * kMostOfScreen;
    return kPhoneSize.scaled(room.boundedTo(kPhoneSize), Qt::KeepAspectRatio);
}

Qt::CursorShape shape_of(Frame::Cursor cursor) {
    if (cursor == Frame::Cursor::Hand) return Qt::PointingHandCursor;
    return cursor == Frame::Cursor::Beam ? Qt::IBeamCursor : Qt::ArrowCursor;
}

}  // namespace

Window::Window(Device& device, Overlay& overlay, SceneCatalog catalog, ArtSource art)
    : device_(device),
      overlay_(overlay),
      painter_(std::move(art)),
      engine_(device, std::move(catalog), to_vec(kPhoneSize), [this] { present_soon(); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kSmallestSize);
    resize(opening_size(*screen()));

    overlay_.on_change = [this] { present_soon(); };
    frame_timer_.setSingleShot(true);
    frame_timer_.setTimerType(Qt::PreciseTimer);
    frame_timer_.callOnTimeout([this] { present(); });
    refine_timer_.setSingleShot(true);
    refine_timer_.setInterval(kDraftLifetime);
    refine_timer_.callOnTimeout([this] { refine(); });
    // textEdited reports only the user's typing, so text that follow() sets does not come back to
    // the engine.
    connect(&editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        engine_now().edit_field(text.toStdString());
        present();
    });
}

Window::~Window() {
    // Both callbacks use this window, and must not run while its members are being destroyed.
    overlay_.on_change = {};
    editor_.disconnect(this);
    device_.log.write("Frames painted: " + std::to_string(frames_painted_));
}

void Window::load(std::string_view scene_name) {
    engine_now().load(scene_name);
    present();
}

Engine& Window::engine_now() {
    const auto elapsed = std::chrono::floor<std::chrono::microseconds>(Clock::now() - advanced_at_);
    // Moves on by whole microseconds only, so the remainder counts next time instead of being
    // lost.
    advanced_at_ += elapsed;
    engine_.advance(elapsed.count());
    return engine_;
}

void Window::present() {
    // This frame also serves whatever the timer was waiting for.
    frame_timer_.stop();
    presented_at_ = Clock::now();
    Frame frame = engine_now().frame();
    // Before the comparison, so that changes in the overlay are repainted too.
    overlay_.cover(frame);
    update(changed_region(items_, frame.items));
    items_ = std::move(frame.items);
    editor_.follow(frame.editor);
    if (cursor().shape() != shape_of(frame.cursor)) setCursor(shape_of(frame.cursor));
    if (const auto next = engine_.time_to_next()) present_within(std::chrono::microseconds(*next));
}

void Window::present_soon() {
    present_within({});
}

void Window::present_within(Clock::duration wait) {
    // Keeps frames at least 16 ms apart and rounds up, so as not to wake early. If the last frame
    // was 5 ms ago, a wait of 0 becomes 11 ms, while one of 40 ms stays. A running timer is only
    // ever brought forward.
    const auto delay = std::chrono::ceil<std::chrono::milliseconds>(
        std::max({wait, presented_at_ + kFrameTime - Clock::now(), Clock::duration()}));
    if (!frame_timer_.isActive() || delay < frame_timer_.remainingTimeAsDuration()) {
        frame_timer_.start(delay);
    }
}

void Window::refine() {
    // Holds for one paint, as paintEvent() switches back to Draft.
    quality_ = Quality::Exact;
    update(std::exchange(drafted_, {}));
}

void Window::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    drafted_ +=
        painter_.paint(painter, items_, event->region(), std::exchange(quality_, Quality::Draft));
    // A running timer is left alone, or a steady animation would put off the exact painting for as
    // long as it lasts.
    if (!drafted_.isEmpty() && !refine_timer_.isActive()) refine_timer_.start();
    ++frames_painted_;
    if (on_first_frame && !items_.empty()) {
        // Emptied as it is handed over, so it runs once, and only after this paint event has
        // returned.
        QTimer::singleShot(0, this, std::exchange(on_first_frame, {}));
    }
}

void Window::resizeEvent(QResizeEvent* event) {
    // Without a window manager nothing else holds the window to its smallest size.
    if (const QSize least = event->size().expandedTo(minimumSize()); least != event->size()) {
        windowHandle()->resize(least);
    }
    refine_timer_.stop();  // not before the size has come to rest
    overlay_.resize(to_vec(event->size()));
    engine_now().resize(to_vec(event->size()));
    present();
}

void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Remembered until the release, which then goes to the same side even if the press opened or
    // closed a dialog.
    scene_has_pointer_ = !overlay_.is_open();
    if (scene_has_pointer_) {
        engine_now().press(to_vec(event->position()));
    } else {
        overlay_.input().press(to_vec(event->position()));
    }
    present();
    // Only after present(), which has laid the editor over the field that was just pressed.
    editor_.put_caret_at(event->pos());
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    if (overlay_.is_open()) {
        overlay_.input().move(to_vec(event->position()));
    } else {
        engine_now().move(to_vec(event->position()));
    }
    present_soon();
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (std::exchange(scene_has_pointer_, false)) {
        engine_now().release(to_vec(event->position()));
    } else {
        overlay_.input().release(to_vec(event->position()));
    }
    // A lifted finger hovers over nothing.
    if (event->deviceType() == QInputDevice::DeviceType::TouchScreen) engine_.leave();
    present();
}

void Window::leaveEvent(QEvent* /*event*/) {
    engine_.leave();
    overlay_.input().leave();
    present_soon();
}

void Window::wheelEvent(QWheelEvent* event) {
    if (overlay_.is_open()) return;
    const Vec2 point = to_vec(event->position());
    const float notches = to_vec(event->angleDelta()).y / kAnglePerNotch;
    // One notch scrolls a tenth of the window's height, 96 pixels at 960.
    engine_now().wheel(point, notches * to_vec(size()).y / kNotchesPerWindow);
    // The content may have moved under a resting pointer, so its place is reported again.
    engine_.move(point);
    present_soon();
}

void Window::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // A held Escape would run back through the screens and out of the app.
    if (event->isAutoRepeat()) return;
    if (overlay_.is_open()) {
        // Other keys are dropped here, so none reaches the scene beneath a dialog.
        if (key == Qt::Key_Escape || key == Qt::Key_Back) overlay_.close();
    } else if (key == Qt::Key_Escape || key == Qt::Key_Back) {
        engine_now().back();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        engine_now().enter();
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        engine_now().focus_next_field(key == Qt::Key_Backtab);
    }
    // At once, so that the next key already goes to the right field.
    present();
}

}  // namespace tresk
