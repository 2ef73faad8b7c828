/*
 * Turns the scene tree into a flat list of window rectangles, sorted from back to front, which
 * hit_test() searches from its end. On the way down each active object first arranges its
 * children, and this writes to the nodes, so lists, scroll views, toggles and sliders take effect
 * when place() runs. The list holds pointers to nodes and is outdated once the scene changes.
 */
#include "platform/Placement.h"

#include <algorithm>

namespace tresk {
namespace {

// Hangs an object below its parent's top edge, leaving its horizontal layout alone.
void hang(Node& node, float depth, float height) {
    node.anchor_min.y = node.anchor_max.y = 1;
    node.size_delta.y = height;
    // The pivot's place that puts the top edge at `depth`: at depth 10, with height 40, scale 1
    // and a central pivot, it is -30.
    node.anchored_position.y = -depth - height * node.scale.y * (1 - node.pivot.y);
}

// With padding 10, spacing 5 and two rows of 40, the rows hang at 10 and 55 and the list becomes
// 105 high. Hidden rows take neither height nor spacing.
void stack_rows(Node& list) {
    float depth = list.list->padding;
    float gap = 0;
    for (const auto& row : list.children()) {
        if (!row->active) continue;
        const float height = row->preferred_height > 0 ? row->preferred_height : row->size().y;
        hang(*row, depth + gap, height);
        depth += gap + height * row->scale.y;
        gap = list.list->spacing;
    }
    list.set_size({list.size().x, depth + list.list->padding});
}

void scroll_content(Node& view) {
    if (view.children().empty()) return;
    Node& content = *view.children().front();
    // Stacked now, before its own turn in the walk, because scroll_range() needs the content's
    // final height.
    if (content.list) stack_rows(content);
    // Position 1 shows the top and 0 the bottom: with a range of 300, position 0.25 lifts the
    // content by 225.
    hang(content, -scroll_range(view) * (1 - view.scroll->position), content.size().y);
}

void show_toggle(Node& node) {
    // Runs before the children are placed, so the part switched off here is already left out of
    // this placement.
    if (Node* on = node.find("On")) on->active = node.toggle->isOn;
    if (Node* off = node.find("Off")) off->active = !node.toggle->isOn;
}

void show_slider(Node& node) {
    const float value = std::clamp(node.slider->value, 0.0f, 1.0f);
    if (Node* fill = node.find("Fill")) fill->anchor_max.x = value;
    if (Node* knob = node.find("Knob")) knob->anchor_min.x = knob->anchor_max.x = value;
}

void arrange(Node& node) {
    if (node.list) stack_rows(node);
    if (node.scroll) scroll_content(node);
    if (node.toggle) show_toggle(node);
    if (node.slider) show_slider(node);
}

// `context` is the parent's placement; `origin` and `scale` map its units to the window.
void place_tree(Node& node, Placed context, Vec2 origin, Vec2 scale, std::vector<Placed>& placed) {
    if (!node.active) return;
    arrange(node);
    // The position is in the parent's units, so it takes the parent's scale, before the object's
    // own is multiplied in. The minus turns y downwards.
    origin = origin + node.local_position() * Vec2{scale.x, -scale.y};
    scale = scale * node.scale;
    const Vec2 size = node.size() * scale;

    context.node = &node;
    context.rect = {origin.x - size.x * node.pivot.x, origin.y - size.y * (1 - node.pivot.y),
                    size.x, size.y};
    context.scale = scale.y;
    // A child can rise above its parent's layer but not sink below it.
    context.layer = std::max(context.layer, node.layer);
    if (node.button || node.toggle) context.control = &node;
    if (node.scroll) context.scroller = &node;
    placed.push_back(context);

    // Narrowed after the view itself was added, so it clips the contents and not the view.
    // `context` is a copy, so siblings are unaffected.
    if (node.scroll) context.clip = context.clip.intersection(context.rect);
    for (const auto& child : node.children()) place_tree(*child, context, origin, scale, placed);
}

}  // namespace

bool Placed::takes_taps() const {
    return node->blocks_taps || node->button || node->toggle || node->slider || node->input ||
           node->scroll;
}

std::vector<Placed> place(Node& root) {
    const Vec2 size = root.size();
    const Rect window{0, 0, size.x, size.y};
    std::vector<Placed> placed;
    place_tree(root, {.clip = window}, window.centre(), {1, 1}, placed);
    // Stable, so that within a layer later objects stay above earlier ones.
    std::ranges::stable_sort(placed, {}, &Placed::layer);
    return placed;
}

// Objects that take no taps let the point through to what lies behind. The result points into
// `placed`.
const Placed* hit_test(const std::vector<Placed>& placed, Vec2 point) {
    const auto top = std::find_if(placed.rbegin(), placed.rend(), [&](const Placed& each) {
        return each.rect.contains(point) && each.clip.contains(point) && each.takes_taps();
    });
    return top == placed.rend() ? nullptr : &*top;
}

// In the view's own units: content 500 high at scale 1 in a view of 200 gives 300, and content
// that fits gives 0.
float scroll_range(const Node& view) {
    if (view.children().empty()) return 0;
    const Node& content = *view.children().front();
    return std::max(0.0f, content.size().y * content.scale.y - view.size().y);
}

}  // namespace tresk
