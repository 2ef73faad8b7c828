/*
 * Implements the scene tree and the arithmetic of its anchors. A parent owns its children, and
 * adopt() and detach() hand that ownership over when an object moves, without changing its
 * address. Positions and sizes are not stored but worked out from the ancestors on each call, so a
 * change to a parent shows in its descendants at once.
 */
#include "platform/Node.h"

#include <algorithm>
#include <stdexcept>

namespace tresk {

// The node holds the sole lasting reference to `self_` and handles hold weak ones, so they turn
// false when the node dies.
NodeHandle::NodeHandle(Node& node) {
    if (!node.self_) node.self_ = std::make_shared<Node*>(&node);
    target_ = node.self_;
}

Node* NodeHandle::get() const {
    const auto target = target_.lock();
    return target ? *target : nullptr;
}

Node& Node::add(std::string child_name, Vec2 position, Vec2 child_size) {
    Node& node = adopt(std::make_unique<Node>());
    node.name = std::move(child_name);
    node.anchored_position = position;
    node.size_delta = child_size;
    return node;
}

Node& Node::add_copy(const Node& original) {
    auto copy = std::make_unique<Node>();
    static_cast<NodeProperties&>(*copy) = original;
    copy->active = true;
    // add_copy() makes its result active, so a part that is hidden in the template has to be
    // hidden again.
    for (const auto& part : original.children_) copy->add_copy(*part).active = part->active;
    // Adopted last, so that copying an object into itself doesn't meet the new copy among the
    // children it walks.
    return adopt(std::move(copy));
}

// The returned owner dies here, and this object with it, along with its children. It needs a
// parent, and nothing of the object may be used after the call.
void Node::destroy() {
    detach();
}

void Node::destroy_children() {
    children_.clear();
}

Node& Node::adopt(std::unique_ptr<Node> node) {
    node->parent_ = this;
    return *children_.emplace_back(std::move(node));
}

std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out before the erase, which would otherwise destroy the object. `parent_`
    // keeps its old value until adopt() sets it.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

// Goes down into the first child that matches and doesn't try later ones of the same name. Hidden
// objects are found too.
Node* Node::find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& node : children_) {
        if (node->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? node.get() : node->find(path.substr(slash + 1));
    }
    return nullptr;
}

Node& Node::child(std::string_view path) const {
    Node* node = find(path);
    if (!node) throw std::logic_error("no object " + std::string(path) + " under " + name);
    return *node;
}

bool Node::shown() const {
    return active && (!parent_ || parent_->shown());
}

// The old values are read before the move, since they depend on the old parent. Size and position
// are set after it, since both setters use the new parent's size. With an old screen scale of 2
// under a parent of scale 4, the own scale becomes 0.5. The new parent must not be this object or
// one of its descendants.
void Node::move_into(Node& new_parent) {
    const Vec2 position = screen_position();
    const Vec2 old_scale = screen_scale();
    const Vec2 old_size = size();
    new_parent.adopt(detach());
    const Vec2 parent_scale = new_parent.screen_scale();
    scale = old_scale / parent_scale;
    set_size(old_size);
    set_local_position((position - new_parent.screen_position()) / parent_scale);
}

void Node::bring_to_front() {
    parent_->adopt(detach());
}

// What the parent adds to the size: anchors at 0.25 and 0.75 of a parent 200 wide give 100, and a
// size_delta of -20 then makes the object 80 wide.
Vec2 Node::anchor_span() const {
    if (!parent_ || anchor_min == anchor_max) return {};
    return parent_->size() * (anchor_max - anchor_min);
}

// The spot between the anchors that the pivot is measured from, relative to the parent's pivot. In
// a parent 200 wide with a central pivot, both anchors at 1 give 100.
Vec2 Node::anchor_point() const {
    if (!parent_) return {};
    return parent_->size() * (anchor_min + (anchor_max - anchor_min) * pivot - parent_->pivot);
}

Vec2 Node::local_position() const {
    return anchor_point() + anchored_position;
}

Vec2 Node::size() const {
    return size_delta + anchor_span();
}

Vec2 Node::offset_min() const {
    return anchored_position - size_delta * pivot;
}

Vec2 Node::offset_max() const {
    return offset_min() + size_delta;
}

Vec2 Node::screen_position() const {
    if (!parent_) return anchored_position;
    return parent_->screen_position() + local_position() * parent_->screen_scale();
}

Vec2 Node::screen_scale() const {
    return parent_ ? parent_->screen_scale() * scale : scale;
}

Node& Node::set_local_position(Vec2 position) {
    anchored_position = position - anchor_point();
    return *this;
}

Node& Node::set_size(Vec2 new_size) {
    size_delta = new_size - anchor_span();
    return *this;
}

Node& Node::set_scale(float factor) {
    scale = {factor, factor};
    return *this;
}

Node& Node::set_offsets(Vec2 lower_left, Vec2 upper_right) {
    // The size comes first, as the next line uses it. Offsets of 10 and -10 give a size_delta of
    // -20 and, with a central pivot, a position of 0.
    size_delta = upper_right - lower_left;
    anchored_position = lower_left + size_delta * pivot;
    return *this;
}

// size_delta stays as it is, so an object that was stretched needs a new size as well.
Node& Node::anchor(Vec2 point, Vec2 position) {
    anchor_min = anchor_max = point;
    anchored_position = position;
    return *this;
}

Node& Node::stretch(float margin) {
    anchor_min = kBottomLeft;
    anchor_max = kTopRight;
    return set_offsets({margin, margin}, {-margin, -margin});
}

Node& Node::stretch_across(float margin) {
    anchor_min.x = 0;
    anchor_max.x = 1;
    return set_offsets({margin, offset_min().y}, {-margin, offset_max().y});
}

}  // namespace tresk
