#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Widgets.h"

namespace tresk {

// Drawn, and tapped, above all of the layers before it. Children share their parent's layer.
enum class Layer { Base, Flying, Popup, Notice };

// All of a scene object but its place in the tree; a copy of a template takes it as it is.
// y grows upwards. The anchors are fractions of the parent's rectangle, the pivot of its own.
struct NodeProperties {
    std::string name;
    bool active = true;
    Layer layer = Layer::Base;
    bool blocks_taps = false;

    Vec2 anchor_min = kCentre;
    Vec2 anchor_max = kCentre;
    Vec2 pivot = kCentre;
    Vec2 anchored_position;
    Vec2 size_delta;  // the size, less the distance between the anchors
    Vec2 scale{1, 1};
    float z = 0;                 // kept for the card flights; it does not show
    float preferred_height = 0;  // in a vertical list; 0 keeps the object's own height

    // Drawn in this order.
    std::optional<Shape> shape;
    std::optional<Image> image;
    std::optional<Text> text;

    std::optional<Button> button;
    std::optional<Toggle> toggle;
    std::optional<Slider> slider;
    std::optional<InputField> input;
    std::optional<Closer> closer;
    std::optional<ScrollView> scroll;
    std::optional<VerticalList> list;

    std::vector<std::any> holders;
};

class Node;

// Refers to a scene object that may be destroyed meanwhile, and is then false.
class NodeHandle {
  public:
    NodeHandle() = default;
    NodeHandle(Node& node);  // NOLINT(google-explicit-constructor)

    Node* get() const;
    Node* operator->() const { return get(); }
    Node& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    std::weak_ptr<Node*> target_;
};

// A scene object. It owns its children, which are drawn over it, the last one on top.
class Node : public NodeProperties {
  public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Node& add(std::string child_name, Vec2 position = {}, Vec2 child_size = {});
    // Appends an active copy of a template, with all its children.
    Node& add_copy(const Node& original);
    void destroy();
    void destroy_children();

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    // The descendant at a path of names such as "NameDisplay/Trump", or null.
    Node* find(std::string_view path) const;
    // Likewise, for one that the scene is known to have.
    Node& child(std::string_view path) const;
    // Active, and so are all its ancestors.
    bool shown() const;

    // Becomes the top child of `new_parent`, keeping its place and size on screen.
    void move_into(Node& new_parent);
    void bring_to_front();

    // The pivot's position relative to the parent's pivot.
    Vec2 local_position() const;
    Vec2 size() const;
    // The lower-left and upper-right corners relative to their anchors.
    Vec2 offset_min() const;
    Vec2 offset_max() const;
    // Relative to the centre of the window, in its pixels.
    Vec2 screen_position() const;
    Vec2 screen_scale() const;

    Node& set_local_position(Vec2 position);
    Node& set_size(Vec2 new_size);
    Node& set_scale(float factor);
    Node& set_offsets(Vec2 lower_left, Vec2 upper_right);
    // Puts both anchors at one point of the parent, and the pivot at `position` from it.
    Node& anchor(Vec2 point, Vec2 position);
    // Follows the parent's edges, `margin` inside them.
    Node& stretch(float margin = 0);
    // Follows the parent's left and right edges only.
    Node& stretch_across(float margin = 0);

    // The holder of this type on the object; made when first asked for.
    template <typename Holder>
    Holder& holder() {
        for (std::any& held : holders) {
            if (auto* found = std::any_cast<Holder>(&held)) return *found;
        }
        return std::any_cast<Holder&>(holders.emplace_back(Holder{}));
    }

  private:
    friend class NodeHandle;

    Node& adopt(std::unique_ptr<Node> node);
    std::unique_ptr<Node> detach();
    Vec2 anchor_span() const;
    Vec2 anchor_point() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::shared_ptr<Node*> self_;  // what handles watch; made for the first of them
};

}  // namespace tresk
