/*
 * Keeps the state of one pointer and one focused field between events, and finds widgets by laying
 * the scene out anew with place() and asking hit_test(). A press records what lies under the
 * pointer; moves then slide, drag a list or hover; a release clicks if the same widget is still
 * there. Widgets are remembered through handles, since a handler may destroy them between two
 * events.
 */
#include "platform/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tresk {
namespace {

// A finger wobbles; only a longer move turns a tap on a row into a drag of its list.
constexpr float kDragPixels = 8;

NodeHandle handle_of(Node* node) {
    return node ? NodeHandle(*node) : NodeHandle();
}

// The position is a fraction of the range, 1 at the top, so pixels are divided by the range in
// pixels. A range of 400 units at scale 0.5 is 200 pixels, and 50 pixels move the position by
// 0.25. A view whose content fits has range 0 and must leave before the division.
void scroll_by(Node& view, float pixels) {
    const float range = scroll_range(view) * view.screen_scale().y;
    if (range <= 0) return;
    view.scroll->position = std::clamp(view.scroll->position + pixels / range, 0.0f, 1.0f);
}

// Compares addresses, so `each` has to be an element of `placed` itself and not a copy of one.
bool is_open_field(const std::vector<Placed>& placed, const Placed& each) {
    // Left of the centre, since a button may sit in a field's right half.
    const Vec2 point{each.rect.x + each.rect.width / 4, each.rect.centre().y};
    return each.node->input && hit_test(placed, point) == &each;
}

// Walks hidden objects too, and changes the state without calling on_change.
void switch_group_off(Node& node, const std::string& group) {
    if (node.toggle && node.toggle->group == group) node.toggle->isOn = false;
    for (const auto& child : node.children()) switch_group_off(*child, group);
}

// A handler may destroy its own widget, so it runs as a copy.
template <typename Handler, typename... Arguments>
void notify(Handler handler,
            Arguments... arguments) {  // NOLINT(performance-unnecessary-value-param)
    if (handler) handler(arguments...);
}

// The list is sorted from back to front, so the search runs from its end. The result points into
// the node, not into `placed`, and is valid for as long as the node keeps its closer.
const Closer* topmost_closer(const std::vector<Placed>& placed) {
    const auto top = std::ranges::find_if(placed.rbegin(), placed.rend(), [](const Placed& each) {
        return each.node->closer.has_value();
    });
    return top == placed.rend() ? nullptr : &*top->node->closer;
}

}  // namespace

void Input::press(Vec2 point) {
    const auto placed = place(root_);
    const Placed* hit = hit_test(placed, point);
    pressed_ = hovered_ = handle_of(hit ? hit->node : nullptr);
    scroller_ = handle_of(hit ? hit->scroller : nullptr);
    // A press anywhere but on a field takes the keyboard away from the one that had it.
    focused_ = hit && hit->node->input ? pressed_ : NodeHandle();
    drag_from_ = point;
    dragging_ = false;
    pressed_action_ = hit && hit->node->button ? hit->node->button->on_click : nullptr;
    if (!hit) return;
    // slide() measures against this rectangle for the whole drag.
    pressed_rect_ = hit->rect;
    if (hit->node->slider) slide(point);
}

void Input::move(Vec2 point) {
    // A held slider follows the pointer even outside its rectangle, and neither scrolls a list nor
    // changes the hover.
    if (pressed_ && pressed_->slider) return slide(point);
    if (scroller_) drag_list(point);
    const auto placed = place(root_);
    const Placed* hit = dragging_ ? nullptr : hit_test(placed, point);
    hovered_ = handle_of(hit ? hit->node : nullptr);
}

void Input::release(Vec2 point) {
    // Emptied before the click, so that a handler finds no press in progress. The handle is also
    // false if a drag took over or the widget was destroyed, and then nothing is clicked.
    const NodeHandle pressed = std::exchange(pressed_, {});
    scroller_ = {};
    dragging_ = false;
    if (!pressed) return;
    const auto placed = place(root_);
    const Placed* hit = hit_test(placed, point);
    if (hit && hit->node == pressed.get()) click(*pressed);
}

void Input::wheel(Vec2 point, float pixels) {
    const auto placed = place(root_);
    const Placed* hit = hit_test(placed, point);
    if (hit && hit->scroller) scroll_by(*hit->scroller, pixels);
}

void Input::drag_list(Vec2 point) {
    const float pixels = point.y - drag_from_.y;
    // Once a drag has begun, the threshold no longer counts. From a press at y 100, a move to 105
    // does nothing, 110 starts the drag and scrolls by 10, and 112 scrolls by 2 more. A list that
    // fits its view never starts one, so the press stays a tap.
    if (!dragging_ && (std::abs(pixels) < kDragPixels || scroll_range(*scroller_) <= 0)) return;
    dragging_ = true;
    // Without a pressed widget, release() clicks nothing at the end of the drag.
    pressed_ = {};
    drag_from_ = point;
    scroll_by(*scroller_, pixels);
}

void Input::slide(Vec2 point) {
    Slider& slider = *pressed_->slider;
    // A track that starts at x 50 and is 200 wide gives 0.25 for a pointer at x 100; beyond its
    // ends the value stays at 0 or 1.
    const float value = std::clamp((point.x - pressed_rect_.x) / pressed_rect_.width, 0.0f, 1.0f);
    if (std::exchange(slider.value, value) != value) notify(slider.on_change, value);
}

void Input::click(Node& node) {
    if (node.toggle) return switch_toggle(node);
    // The action was copied at the press, but whether the button is interactable is asked now.
    if (node.button && node.button->interactable) notify(std::exchange(pressed_action_, {}));
}

void Input::switch_toggle(Node& node) {
    Toggle& toggle = *node.toggle;
    const bool on = !toggle.isOn;
    if (!toggle.group.empty()) {
        // A tap can't switch off the toggle that is on in a group; another one has to be switched
        // on instead.
        if (!on) return;
        // This clears the tapped toggle as well, so it is set afterwards. The others get no
        // on_change.
        switch_group_off(root_, toggle.group);
    }
    toggle.isOn = on;
    notify(toggle.on_change, on);
}

// The result points into `placed` and must not outlive it.
const Placed* Input::focused_field(const std::vector<Placed>& placed) const {
    if (!focused_) return nullptr;
    const auto field = std::ranges::find(placed, focused_.get(), &Placed::node);
    return field != placed.end() && is_open_field(placed, *field) ? &*field : nullptr;
}

void Input::focus_next_field(bool backwards) {
    const auto placed = place(root_);
    std::vector<Node*> fields;
    for (const Placed& each : placed) {
        if (each.node->input && is_open_field(placed, each)) fields.push_back(each.node);
    }
    if (fields.empty()) return;
    if (backwards) std::ranges::reverse(fields);
    // Wraps around: after the last field comes the first. With no focus, or with a focused field
    // that is not open, the search ends at the end and the first is taken, which is the frontmost
    // one when going backwards.
    auto next = std::ranges::find(fields, focused_.get());
    if (next != fields.end()) ++next;
    focused_ = *(next == fields.end() ? fields.front() : *next);
}

InputField* Input::focused_input() {
    // The temporary list dies with this expression, so its pointer is only tested and the field is
    // reached through the handle.
    return focused_field(place(root_)) ? &*focused_->input : nullptr;
}

void Input::edit_field(std::string text) {
    InputField* field = focused_input();
    if (!field) return;
    // Stored before the handler runs, so that it reads the new text.
    field->text = std::move(text);
    notify(field->on_change);
}

bool Input::back() {
    const auto placed = place(root_);
    const Closer* closer = topmost_closer(placed);
    if (closer) notify(closer->close);
    return closer != nullptr;
}

void Input::enter() {
    const auto placed = place(root_);
    // An open field uses up Enter even if it has no on_submit; no closer runs then.
    if (const Placed* field = focused_field(placed)) return notify(field->node->input->on_submit);
    const Closer* closer = topmost_closer(placed);
    if (closer && closer->by_enter) notify(closer->close);
}

}  // namespace tresk
