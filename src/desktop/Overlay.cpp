/*
 * Keeps a small scene of its own for notices and dialogs, and lays it over the frame of the game.
 * One dialog is open at a time, and closing it runs the action it was opened with. Whatever alters
 * the picture calls on_change, so that the owner can present again.
 */
#include "desktop/Overlay.h"

#include <algorithm>
#include <utility>

#include "ui/Popup.h"

namespace tresk {
namespace {

constexpr std::chrono::seconds kNoticeTime{6};

constexpr Question kRateQuestion{
    .title = "Enjoying Tresk?",
    .text = "A rating takes only a moment, and helps other players to find the table.",
    .confirm = "Rate Tresk",
    .cancel = "Not now",
};

}  // namespace

Overlay::Overlay() {
    notice_timer_.setSingleShot(true);
    notice_timer_.callOnTimeout([this] {
        notice_->destroy();
        changed();
    });
}

void Overlay::show_notice(std::string_view text) {
    notice_ = add_notice(canvas_, text);
    // Starting a running timer begins its time anew: a notice that comes 4 seconds after another
    // still gets its full 6.
    notice_timer_.start(kNoticeTime);
    changed();
}

void Overlay::show_rate_prompt(Action rate, Action closed) {
    const auto rate_and_close = [this, rate = std::move(rate)] {
        rate();
        close();
    };
    open(add_question_popup(canvas_, "RatePrompt", kRateQuestion, rate_and_close,
                            [this] { close(); }),
         std::move(closed));
}

void Overlay::show_advert(Action closed) {
    Node& advert =
        add_shape(canvas_, "Advert", {}, {.fill = theme::kRow, .fill_bottom = theme::kWell})
            .stretch();
    add_label(advert, "Caption", {{}, {240, 40}}, "Advertisement", kCaptionLook)
        .anchor(kTop, {0, -42});
    add_image(advert, "Logo", {{0, 60}, {420, 140}}, {"logo"});
    add_paragraph(advert, "Text", {{0, -140}, {440, 130}},
                  "Pinochle is better with friends. Open a private table and share its code.",
                  {.size = 30});
    add_close_button(advert, [this] { close(); });
    open(advert, std::move(closed));
}

void Overlay::open(Node& dialog, Action closed) {
    // The earlier dialog goes first, and its closed action runs before the new one is stored.
    close();
    dialog.active = true;
    dialog_ = dialog;
    closed_ = std::move(closed);
    changed();
}

void Overlay::close() {
    if (!dialog_) return;
    dialog_->destroy();
    // closed_ is emptied before the call, so an action that opens another dialog can store its own
    // there.
    if (const Action closed = std::exchange(closed_, {})) closed();
    changed();
}

void Overlay::resize(Vec2 window_size) {
    // The smaller ratio lets the whole layout fit. With 0.5 by height and 0.6 by width, the canvas
    // gets its design height and spare width.
    const float scale =
        std::min(window_size.y / Scene::kCanvasHeight, window_size.x / Scene::kCanvasMinWidth);
    root_.size_delta = window_size;
    canvas_.set_scale(scale).set_size(window_size / scale);
}

void Overlay::cover(Frame& frame) {
    const Frame own = make_frame(root_, input_);
    frame.items.insert(frame.items.end(), own.items.begin(), own.items.end());
    // A notice alone leaves the scene its text field and cursor; a dialog takes both.
    if (!is_open()) return;
    frame.editor.reset();
    frame.cursor = own.cursor;
}

void Overlay::changed() const {
    if (on_change) on_change();
}

}  // namespace tresk
