/*
 * Builds the kit's interactive pieces by adding nodes to a parent and giving them a behaviour part
 * such as a Button, Toggle, Slider or InputField. The caller's action is moved or copied into that
 * part, so it lives on in the node after the call. Child names such as "Text", "Image", "Off",
 * "On" and "Content" are a contract: `with_icon` finds the caption by name, and both switches and
 * tabs carry an "Off" and an "On" child. Sizes left at zero in a spot are filled in by a stretch
 * call or by anchors that follow the parent.
 */
#include <algorithm>
#include <array>

#include "ui/Kit.h"

namespace tresk {
namespace {

// `top` and `bottom` are the two ends of the fill; `caption` colours the text and also the icon
// that `with_icon` adds.
struct ButtonLook {
    Color top;
    Color bottom;
    Color caption;
};

// In the order of ButtonStyle.
constexpr std::array kButtonLooks{
    ButtonLook{rgb(0xF8D06C), rgb(0xEBB43B), theme::kBlack},
    ButtonLook{rgb(0x33577A), theme::kControl, theme::kText},
    ButtonLook{rgb(0xD63F52), rgb(0xB82437), theme::kText},
    ButtonLook{{}, {}, theme::kBlueText},
};

constexpr float kCaptionMargin = 12;
constexpr float kTabRadius = 12;

// Makes one complete face of a switch, track and knob, covering the whole toggle. The knob's
// centre lies 26 units in from its side, so with a diameter of 40 it spans 6 to 46 of the 96
// units, and the same 6 units remain above and below in the height of 52.
void add_switch_side(Node& toggle, std::string name, Color track, Vec2 knob_side) {
    Node& side =
        add_shape(toggle, std::move(name), {}, {.fill = track, .radius = theme::kRound}).stretch();
    add_shape(side, "Knob", {{}, {40, 40}},
              {.fill = theme::kText, .radius = theme::kRound, .shadow = 4})
        .anchor(knob_side, {knob_side == kLeft ? 26.0f : -26.0f, 0});
}

}  // namespace

Node& add_button(Node& parent, std::string name, Spot spot, std::string_view caption,
                 Action on_click, ButtonStyle style) {
    // The style is the index into the table, so a new style needs its row at the same place. `at`
    // throws for a style that has no row.
    const ButtonLook& look = kButtonLooks.at(static_cast<std::size_t>(style));
    const bool link = style == ButtonStyle::Link;
    Node& node = add_shape(parent, std::move(name), spot,
                           {.fill = look.top,
                            .fill_bottom = look.bottom,
                            .radius = theme::kControlRadius,
                            .shadow = link ? 0.0f : 5.0f});
    node.button = Button{std::move(on_click)};
    const TextLook text{link ? 23.0f : 27.0f, look.caption,
                        link ? FontStyle::Regular : FontStyle::Bold};
    // The label has no size of its own: it is stretched over the button and then kept 12 units off
    // the left and right edges, so a long caption shrinks before it touches them.
    add_label(node, "Text", {}, caption, text).stretch().stretch_across(kCaptionMargin);
    return node;
}

// Works on a node from `add_button`, since it needs the child "Text" and takes the icon's tint
// from it. The icon is half the button's height, at most 38: a height of 70 gives a side of 35, an
// icon from 17.5 to 52.5, and a caption that starts at 59.5. The size is read once, so the button
// must have its final height by then.
Node& with_icon(Node& button, std::string_view icon) {
    Node& caption = button.child("Text");
    const float side = std::min(button.size().y * 0.5f, 38.0f);
    add_icon(button, "Image", {{}, {side, side}}, icon, caption.text->color)
        .anchor(kLeft, {side, 0});
    caption.set_offsets({side * 1.7f, 0}, {-kCaptionMargin, 0});
    return button;
}

Node& add_icon_button(Node& parent, std::string name, Vec2 position, std::string_view icon,
                      Action on_click, float diameter) {
    Node& node = add_shape(parent, std::move(name), {position, {diameter, diameter}},
                           {.fill = theme::kControl, .radius = theme::kRound, .shadow = 4});
    node.button = Button{std::move(on_click)};
    // By anchors, so that the icon grows with a button that a layout resizes.
    Node& image = add_icon(node, "Image", {}, icon);
    // The icon takes the middle 56 percent of the button each way, about 36 units at a diameter of
    // 64.
    image.anchor_min = {0.22f, 0.22f};
    image.anchor_max = {0.78f, 0.78f};
    return node;
}

Node& add_switch(Node& parent, std::string name, Vec2 position,
                 std::function<void(bool)> on_change) {
    Node& node =
        add_shape(parent, std::move(name), {position, {96, 52}}, {.radius = theme::kRound});
    node.toggle = Toggle{.on_change = std::move(on_change)};
    // Both faces are added in full, one over the other, and nothing here hides either of them.
    add_switch_side(node, "Off", rgb(0x44607C), kLeft);
    add_switch_side(node, "On", rgb(0x35A872), kRight);
    return node;
}

Node& add_slider(Node& parent, std::string name, Spot spot, std::function<void(float)> on_change) {
    Node& node = parent.add(std::move(name), spot.position, spot.size);
    node.slider = Slider{.on_change = std::move(on_change)};
    // Zero width, because `stretch_across` makes both bars follow the slider's width; only the
    // height of 12 counts. The knob is added after them so that it lies over the bars.
    const Spot track{{}, {0, 12}};
    add_shape(node, "Track", track, {.fill = theme::kControl, .radius = theme::kRound})
        .stretch_across();
    add_shape(node, "Fill", track, {.fill = theme::kPrimary, .radius = theme::kRound})
        .stretch_across();
    add_shape(node, "Knob", {{}, {40, 40}},
              {.fill = theme::kText, .radius = theme::kRound, .shadow = 4});
    return node;
}

Node& add_field(Node& parent, std::string name, Spot spot, std::string placeholder) {
    // The label itself becomes the field: text, frame and input sit on one node, so a caller reads
    // or sets the content through this node's text parts. It starts empty, and the placeholder is
    // kept apart in the InputField.
    Node& node = add_label(parent, std::move(name), spot, "", {.align = kLeft});
    node.shape = Shape{.fill = theme::kWell,
                       .radius = theme::kControlRadius,
                       .border = theme::kPanelEdge,
                       .border_width = 2};
    node.input = InputField{.placeholder = std::move(placeholder), .focus_border = theme::kPrimary};
    return node;
}

Node& add_list(Node& parent, std::string name, Spot spot, float spacing) {
    Node& view = parent.add(std::move(name), spot.position, spot.size);
    view.scroll = ScrollView{};
    // The margin leaves room for the scroll thumb.
    view.add("Content").stretch_across(10).list = VerticalList{.spacing = spacing, .padding = 4};
    return view;
}

Node& add_empty_state(Node& parent, std::string name, std::string_view icon,
                      std::string_view text) {
    Node& node = parent.add(std::move(name));
    // A screen has to set `active` when its list turns out empty, and clear it again when rows
    // arrive.
    node.active = false;
    add_icon(node, "Icon", {{0, 60}, {110, 110}}, icon, theme::kPanelEdge);
    add_paragraph(node, "Text", {{0, -50}, {410, 80}}, text, {.color = theme::kMuted});
    return node;
}

Node& add_tab_bar(Node& parent, Spot spot, const std::vector<Tab>& tabs) {
    Node& bar =
        add_shape(parent, "Tabs", spot, {.fill = theme::kWell, .radius = theme::kControlRadius});
    // Each tab gets an equal share of the bar by anchors, so the tabs follow its width. With four
    // tabs the share is 0.25, and the second one runs from 0.25 to 0.5.
    const float share = 1 / static_cast<float>(tabs.size());
    for (float left = 0; const Tab& tab : tabs) {
        Node& node = add_shape(bar, tab.name, {}, {.radius = kTabRadius}).stretch(5);
        node.anchor_min.x = left;
        // Advances `left` and uses the new value as this tab's right edge, which is also where the
        // next tab begins.
        node.anchor_max.x = left += share;
        // The action is copied, as `tabs` need not outlive this call. Every tab needs one, since
        // calling an empty std::function throws. The flag is ignored: `on_open` runs whenever
        // `on_change` is called.
        node.toggle = Toggle{.on_change = [open = tab.on_open](bool) { open(); }, .group = "Tabs"};
        add_label(node, "Off", {}, tab.caption, {24, theme::kMuted, FontStyle::Bold}).stretch();
        add_label(node, "On", {}, tab.caption, {24, theme::kBlack, FontStyle::Bold})
            .stretch()
            .shape = Shape{.fill = theme::kPrimary, .radius = kTabRadius};
    }
    return bar;
}

}  // namespace tresk
