#pragma once

#include <functional>
#include <string>

#include "platform/Placement.h"

namespace tresk {

// Turns the pointer's moves into the widgets' events, and knows which field has the keyboard.
class Input {
  public:
    explicit Input(Node& root) : root_(root) {}

    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void leave() { hovered_ = {}; }
    // Positive pixels show what lies further up.
    void wheel(Vec2 point, float pixels);

    void focus(Node& field) { focused_ = field; }
    void focus_next_field(bool backwards);
    void edit_field(std::string text);
    // The back key: runs the topmost closer; false when none is shown.
    bool back();
    // Submits the field that has the keyboard, or else runs the topmost closer if Enter may.
    void enter();

    const Node* hovered() const { return hovered_.get(); }
    const Node* pressed() const { return pressed_.get(); }
    // Null also once the field is hidden or covered by a popup.
    const Placed* focused_field(const std::vector<Placed>& placed) const;

  private:
    void drag_list(Vec2 point);
    void slide(Vec2 point);
    void click(Node& node);
    void switch_toggle(Node& node);
    InputField* focused_input();

    Node& root_;
    NodeHandle hovered_;
    NodeHandle pressed_;
    NodeHandle scroller_;
    NodeHandle focused_;
    // A tap does what the button did when it was pressed, though a panel moved on meanwhile.
    std::function<void()> pressed_action_;
    Rect pressed_rect_;
    Vec2 drag_from_;
    bool dragging_ = false;
};

}  // namespace tresk
