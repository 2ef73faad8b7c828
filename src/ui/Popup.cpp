/*
 * Builds popups and notices on the canvas. `add_popup` makes the scrim, panel and title; the
 * message and question popups add a text and buttons to it and replace its closer with their own.
 * Popups are hidden and shown again through `active`, whereas a notice is destroyed when its time
 * is up or another takes its place.
 */
#include "ui/Popup.h"

namespace tresk {
namespace {

constexpr Vec2 kDialogSize{470, 390};
constexpr float kButtonRowY = -130;
constexpr double kNoticeSeconds = 5;

Node& add_dialog(Node& canvas, std::string name, std::string_view title, std::string_view text) {
    Node& popup = add_popup(canvas, std::move(name), kDialogSize, title);
    add_paragraph(popup.child("Panel"), "Text", {{0, 10}, {410, 170}}, text);
    return popup;
}

// Hides the popup before it acts, so that an action which shows the same popup again isn't undone.
// `then` may be empty. The popup is held by reference and must exist whenever the action runs.
Action closing(Node& popup, Action then) {
    return [&popup, then = std::move(then)] {
        popup.active = false;
        if (then) then();
    };
}

// Waits on a handle because the notice may be gone by then, replaced by `add_notice`. The handle
// belongs to that one node, so an old timer can't remove a newer notice.
Routine remove_later(NodeHandle notice) {
    co_await wait(kNoticeSeconds);
    if (notice) notice->destroy();
}

}  // namespace

Node& add_popup(Node& canvas, std::string name, Vec2 size, std::string_view title,
                Action on_tap_outside) {
    Node& popup = add_shape(canvas, std::move(name), {}, {.fill = theme::kScrim}).stretch();
    popup.active = false;
    popup.layer = Layer::Popup;
    // The closer takes a copy, and only afterwards is the action moved into the button; the other
    // way round it would find a moved-from function. Without an action, a tap on the scrim does
    // nothing, while the closer still hides the popup.
    popup.closer =
        Closer{on_tap_outside ? on_tap_outside : Action([&popup] { popup.active = false; })};
    popup.button = Button{.on_click = std::move(on_tap_outside), .feedback = false};
    Node& panel = add_panel(popup, "Panel", {{}, size});
    // The margin keeps a long title clear of a close button.
    add_label(panel, "Title", {{}, {0, 60}}, title, kTitleLook)
        .anchor(kTop, {0, -56})
        .stretch_across(76);
    return popup;
}

// With a diameter of 52 and its centre 42 units from the edges, the button covers 16 to 68 units
// from the right, inside the 76 that a popup's title leaves free.
Node& add_close_button(Node& panel, Action on_click) {
    panel.closer = Closer{on_click};
    return add_icon_button(panel, "CloseButton", {}, "close", std::move(on_click), 52)
        .anchor(kTopRight, {-42, -42});
}

Node& add_message_popup(Node& canvas, std::string name, std::string_view title,
                        std::string_view text, Action on_close, std::string_view button) {
    Node& popup = add_dialog(canvas, std::move(name), title, text);
    const Action close = closing(popup, std::move(on_close));
    // Replaces the closer from `add_popup`, which would hide the popup without running `on_close`.
    popup.closer = Closer{close, true};
    add_button(popup.child("Panel"), "OkButton", {{0, kButtonRowY}, {240, theme::kButtonSize.y}},
               button, close, ButtonStyle::Primary);
    return popup;
}

Node& add_question_popup(Node& canvas, std::string name, const Question& question,
                         Action on_confirm, Action on_cancel) {
    Node& popup = add_dialog(canvas, std::move(name), question.title, question.text);
    Node& panel = popup.child("Panel");
    // One action serves both the button and the closer, so either way of cancelling runs
    // `on_cancel`.
    const Action cancel = closing(popup, std::move(on_cancel));
    popup.closer = Closer{cancel};
    add_button(panel, "CancelButton", {{-108, kButtonRowY}, theme::kButtonSize}, question.cancel,
               cancel);
    add_button(panel, "ConfirmButton", {{108, kButtonRowY}, theme::kButtonSize}, question.confirm,
               closing(popup, std::move(on_confirm)), question.confirm_style);
    return popup;
}

// Needs the child "Text" inside "Panel", which `add_dialog` makes and a bare `add_popup` doesn't.
void show_message(Node& popup, std::string_view text) {
    set_text(popup.child("Panel/Text"), text);
    popup.active = true;
    popup.bring_to_front();
}

Node& add_notice(Node& canvas, std::string_view text) {
    // Timed and lasting notices share this name, so either kind replaces the other.
    if (Node* earlier = canvas.find("Notice")) earlier->destroy();
    Node& notice = add_panel(canvas, "Notice", {{}, {480, 90}}).anchor(kBottom, {0, 70});
    notice.layer = Layer::Notice;
    notice.blocks_taps = false;
    notice.shape->border = theme::kPrimary;
    add_paragraph(notice, "Text", {}, text, {.size = 22}).stretch(14);
    return notice;
}

void show_notice(Scene& scene, std::string_view text) {
    scene.start(remove_later(add_notice(scene.canvas(), text)));
}

}  // namespace tresk
