/*
 * Turns the node tree into a flat list of things to paint. `place` works out each node's
 * rectangle, clip and scale, and `FrameMaker` adds the node's items from back to front: shape,
 * picture, veil, text and scroll thumb. The focused input field is the exception: its text goes
 * into `editor` instead of the list. Hover and press states come from `Input` and only affect
 * veils and the cursor.
 */
#include "platform/Frame.h"

#include <algorithm>

namespace tresk {
namespace {

constexpr float kDisabledOpacity = 0.38f;
constexpr float kPlaceholderOpacity = 0.45f;
constexpr Color kHoverVeil = rgb(0xFFFFFF).faded(0.13f);
constexpr Color kPressVeil = rgb(0x000000).faded(0.22f);
constexpr Color kScrollThumb = rgb(0xFFFFFF).faded(0.3f);
constexpr float kScrollThumbWidth = 5;
constexpr float kScrollThumbMinHeight = 40;
constexpr float kPlainVeilRadius = 14;

bool is_disabled(const Node* node) {
    return node && node->button && !node->button->interactable;
}

bool reacts(const Node& node) {
    return node.toggle || node.slider ||
           (node.button && node.button->interactable && node.button->feedback);
}

std::string dots_for(const std::string& password) {
    std::string dots;
    for (const char byte : password) {
        // Counts characters, not bytes: in UTF-8 every byte after a character's first has the top
        // bits 10. "é" is the bytes C3 A9, and only C3 adds a dot.
        if ((byte & 0xC0) != 0x80) dots += "●";
    }
    return dots;
}

Rect text_box_of(const Placed& field) {
    // Padding is in the node's own units and the rectangle in window pixels. A padding of 12 at
    // scale 2 takes 24 from each side, so a field 300 wide leaves 252 for text.
    const float padding = field.node->input->padding * field.scale;
    return {field.rect.x + padding, field.rect.y, field.rect.width - 2 * padding,
            field.rect.height};
}

class FrameMaker {
  public:
    FrameMaker(const Input& input, const Placed* focused) : input_(input), focused_(focused) {}

    void add(const Placed& placed) {
        // Nodes that lie wholly outside their clip add nothing.
        if (placed.rect.intersection(placed.clip).empty()) return;
        const Node& node = *placed.node;
        if (node.shape) add_shape(placed);
        if (node.image && !node.image->picture.empty()) draw(placed, placed.rect, *node.image);
        // Sliders get the hand cursor but no veil.
        if (reacts(node) && !node.slider && &node == input_.hovered()) add_veil(placed);
        if (node.input && node.text) {
            add_field_text(placed);
        } else if (node.text && !node.text->text.empty()) {
            draw(placed, placed.rect, *node.text);
        }
        if (node.scroll) add_scroll_thumb(placed);
    }

    Frame finish() {
        if (const Node* hovered = input_.hovered()) {
            if (reacts(*hovered)) frame_.cursor = Frame::Cursor::Hand;
            // Checked last, so that a text field shows the beam even if it also reacts to clicks.
            if (hovered->input) frame_.cursor = Frame::Cursor::Beam;
        }
        return std::move(frame_);
    }

  private:
    template <typename Widget>
    void draw(const Placed& placed, Rect rect, Widget widget) {
        // A node with no control counts as enabled and is painted at full opacity.
        const float opacity = is_disabled(placed.control) ? kDisabledOpacity : 1;
        frame_.items.push_back({rect, placed.clip, placed.scale, opacity, std::move(widget)});
    }

    void add_shape(const Placed& placed) {
        Shape shape = *placed.node->shape;
        if (&placed == focused_) shape.border = placed.node->input->focus_border;
        draw(placed, placed.rect, shape);
    }

    void add_veil(const Placed& placed) {
        const Node& node = *placed.node;
        // The veil is drawn for the hovered node only, so the pressed look goes away while the
        // pointer is dragged off the button.
        const Color veil = &node == input_.pressed() ? kPressVeil : kHoverVeil;
        draw(placed, placed.rect,
             Shape{.fill = veil, .radius = node.shape ? node.shape->radius : kPlainVeilRadius});
    }

    void add_field_text(const Placed& placed) {
        const InputField& field = *placed.node->input;
        Text text = *placed.node->text;
        text.text = field.text;
        if (&placed == focused_) {
            // The editor gets the real text along with the password flag, not the dots.
            frame_.editor = {placed.node,       text_box_of(placed), placed.scale,    text,
                             field.placeholder, field.password,      field.max_length};
            return;
        }
        if (field.password) text.text = dots_for(field.text);
        // Tests the field's own text and comes after the dots, so an empty password field shows
        // its placeholder in readable letters.
        if (field.text.empty()) {
            text.text = field.placeholder;
            text.color = text.color.faded(kPlaceholderOpacity);
        }
        draw(placed, text_box_of(placed), text);
    }

    void add_scroll_thumb(const Placed& view) {
        const float range = scroll_range(*view.node) * view.scale;
        if (range <= 0) return;
        const Rect& box = view.rect;
        const float width = kScrollThumbWidth * view.scale;
        // The thumb takes the share of the box that the box takes of the whole content. A box of
        // 400 with a range of 400 gives 400 * 400 / 800 = 200, while very long content stops at
        // the minimum height.
        const float height = std::max(kScrollThumbMinHeight * view.scale,
                                      box.height * box.height / (box.height + range));
        // Position 1 is the top of the content and 0 the bottom. In the same example the thumb
        // starts at the box's top for 1 and 200 lower for 0.
        const float top = box.y + (box.height - height) * (1 - view.node->scroll->position);
        draw(view, {box.right() - width, top, width, height},
             Shape{.fill = kScrollThumb, .radius = kScrollThumbWidth});
    }

    const Input& input_;
    const Placed* focused_;
    Frame frame_;
};

}  // namespace

Frame make_frame(Node& root, const Input& input) {
    const auto placed = place(root);
    FrameMaker maker(input, input.focused_field(placed));
    // Has to go by reference: the focused field is recognised by its address within `placed`, and
    // a copy would never match.
    for (const Placed& each : placed) maker.add(each);
    return maker.finish();
}

}  // namespace tresk
