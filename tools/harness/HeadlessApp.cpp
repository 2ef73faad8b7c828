/*
 * Drives an engine by looking up objects in the placed scene and sending presses, scrolling and
 * text to them. Time comes from the shared world: taps and keys first bring the engine up to its
 * clock, while lookups read the scene as it stands. A tap goes from matches_from_top through
 * scroll_to and reachable_point to tap_at, and a failure throws with the texts on the screen.
 * Whatever touches the screen needs a launched engine.
 */
#include "harness/HeadlessApp.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tresk {
namespace {

// Tried in this order: a card in a hand may show no more than an edge.
constexpr std::array kTapFractions{0.5f, 0.25f, 0.08f, 0.75f, 0.92f};

std::string_view text_shown_by(const Node& node) {
    if (node.input) return node.input->text;
    return node.text ? std::string_view(node.text->text) : std::string_view();
}

bool fits(const Node& node, std::string_view target) {
    if (node.name == target || (node.text && node.text->text == target)) return true;
    const auto slash = target.rfind('/');
    // For "ErrorPopup/OkButton" the node itself must fit "OkButton" and some outer node
    // "ErrorPopup", however many levels up. The whole target is compared first, so a text that
    // contains a slash can still match.
    if (slash == std::string_view::npos || !fits(node, target.substr(slash + 1))) return false;
    for (const Node* outer = node.parent(); outer; outer = outer->parent()) {
        if (fits(*outer, target.substr(0, slash))) return true;
    }
    return false;
}

std::vector<Node*> matches_from_top(Node& root, std::string_view target) {
    std::vector<Node*> matches;
    for (const Placed& each : place(root)) {
        if (fits(*each.node, target)) matches.push_back(each.node);
    }
    std::ranges::reverse(matches);
    return matches;
}

std::optional<Vec2> reachable_point(const std::vector<Placed>& placed, const Placed& target) {
    // A caption that takes no taps counts as reached when the hit goes to its control. With no
    // such control the receiver is null and no point will do.
    const Node* receiver = target.takes_taps() ? target.node : target.control;
    for (const float down : kTapFractions) {
        for (const float across : kTapFractions) {
            const Rect& box = target.rect;
            const Vec2 point{box.x + box.width * across, box.y + box.height * down};
            const Placed* hit = hit_test(placed, point);
            if (hit && hit->node == receiver) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

HeadlessApp::HeadlessApp(World& world, std::uint64_t seed, SceneCatalog catalog)
    : device(seed), world_(world), catalog_(std::move(catalog)) {
    // The world holds a bare pointer until the destructor takes it out, so it must outlive the
    // app.
    world_.apps_.push_back(this);
}

HeadlessApp::~HeadlessApp() {
    std::erase(world_.apps_, this);
}

void HeadlessApp::launch(std::string_view scene_name) {
    kill();
    // Without this the first catch_up would charge the new engine with time from before its
    // launch.
    synced_at_ = world_.now();
    engine_ = std::make_unique<Engine>(device.interfaces, catalog_, window_size_);
    engine_->load(scene_name);
}

std::optional<Micros> HeadlessApp::next_due() const {
    // The engine counts from its last sync, not from now: synced at 2000000 with 500000 left, it
    // is due at 2500000 even if the world has moved on.
    const auto left = engine_ ? engine_->time_to_next() : std::nullopt;
    return left ? std::optional(synced_at_ + *left) : std::nullopt;
}

void HeadlessApp::catch_up() {
    engine_->advance(world_.now() - std::exchange(synced_at_, world_.now()));
}

void HeadlessApp::tap(std::string_view target) {
    catch_up();
    // A match that cannot be reached is passed over for the next one below it.
    for (const Node* node : matches_from_top(engine_->scene().root(), target)) {
        if (try_tap(*node)) return;
    }
    fail("cannot tap " + std::string(target));
}

bool HeadlessApp::try_tap(const Node& node) {
    scroll_to(node);
    // Placed anew, since scrolling may have moved the node.
    const auto placed = place(engine_->scene().root());
    const auto target = std::ranges::find(placed, &node, &Placed::node);
    const auto point = target == placed.end() ? std::nullopt : reachable_point(placed, *target);
    if (point) tap_at(*point);
    return point.has_value();
}

void HeadlessApp::scroll_to(const Node& node) {
    const Node* view = node.parent();
    while (view && !view->scroll) view = view->parent();
    if (!view) return;
    const auto placed = place(engine_->scene().root());
    const auto row = std::ranges::find(placed, &node, &Placed::node);
    if (row == placed.end() || row->clip.contains(row->rect.centre())) return;
    // With the clip's centre at 500 and the row's at 800, the wheel turns by -300, the distance
    // between them.
    engine_->wheel(row->clip.centre(), row->clip.centre().y - row->rect.centre().y);
}

void HeadlessApp::tap_at(Vec2 point) {
    catch_up();
    engine_->press(point);
    engine_->release(point);
    engine_->leave();
}

void HeadlessApp::type(std::string_view target, std::string text) {
    tap(target);
    // edit_field names no target, so the tap must have opened an editor by now.
    if (!engine_->frame().editor) fail("cannot type into " + std::string(target));
    engine_->edit_field(std::move(text));
}

void HeadlessApp::back() {
    catch_up();
    engine_->back();
}

void HeadlessApp::enter() {
    catch_up();
    engine_->enter();
}

void HeadlessApp::resize(Vec2 window_size) {
    // Kept even when nothing runs, so that the next launch opens at this size.
    window_size_ = window_size;
    if (!engine_) return;
    catch_up();
    engine_->resize(window_size);
}

Node* HeadlessApp::find(std::string_view target) {
    const auto matches = matches_from_top(engine_->scene().root(), target);
    return matches.empty() ? nullptr : matches.front();
}

std::string HeadlessApp::text_of(std::string_view target) {
    const Node* node = find(target);
    // A node without a text of its own, such as a button, is read through its child named Text.
    if (node && !node->text) node = node->find("Text");
    if (!node) fail("no text " + std::string(target));
    return std::string(text_shown_by(*node));
}

bool HeadlessApp::shows(std::string_view text) {
    return std::ranges::any_of(
        texts(), [&](const std::string& each) { return each.find(text) != std::string::npos; });
}

std::vector<std::string> HeadlessApp::texts() {
    std::vector<std::string> shown;
    for (const Placed& each : place(engine_->scene().root())) {
        if (const auto text = text_shown_by(*each.node); !text.empty()) shown.emplace_back(text);
    }
    return shown;
}

void HeadlessApp::fail(const std::string& what) {
    std::string message = what + "; " + scene_name() + " shows:";
    for (const std::string& text : texts()) message += " [" + text + "]";
    throw std::runtime_error(message);
}

}  // namespace tresk
