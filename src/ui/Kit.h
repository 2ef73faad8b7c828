#pragma once

// The pieces that screens are built from. Each is added to `parent`, anchored at its centre,
// and returned; positions and sizes are in the parent's units.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scene.h"
#include "ui/Theme.h"

namespace tresk {

using Action = std::function<void()>;

struct Spot {
    Vec2 position;
    Vec2 size;
};

// Moves an object to a spot of a layout table, by its anchored position.
void put(Node& node, Spot spot);

// The user's chosen background, behind everything. Call it first.
Node& add_background(Scene& scene);

Node& add_shape(Node& parent, std::string name, Spot spot, Shape shape);
Node& add_panel(Node& parent, std::string name, Spot spot);
// A flat, lighter plate on a panel, for a list row or a group of controls.
Node& add_tile(Node& parent, std::string name, Spot spot);
// A thin rule through the middle of the spot.
Node& add_line(Node& parent, std::string name, Spot spot);

// ---- Text. A label stays on its line and shrinks; a paragraph wraps.

struct TextLook {
    float size = theme::kBodySize;
    Color color = theme::kText;
    FontStyle style = FontStyle::Regular;
    Vec2 align = kCentre;
};

constexpr TextLook kTitleLook{theme::kTitleSize, theme::kPrimary, FontStyle::Title};
constexpr TextLook kCaptionLook{theme::kSmallSize, theme::kMuted};

Node& add_label(Node& parent, std::string name, Spot spot, std::string_view text,
                TextLook look = {});
Node& add_paragraph(Node& parent, std::string name, Spot spot, std::string_view text,
                    TextLook look = {});
void set_text(Node& node, std::string_view text);
// The first size for a name of up to 7 characters, the second for 8 or 9, the third for more.
float name_font_size(std::string_view name, const std::array<float, 3>& sizes);

// ---- Pictures

Node& add_image(Node& parent, std::string name, Spot spot, Picture picture);
// `icon` is the name of a file in assets/icons.
Picture icon_picture(std::string_view icon);
Node& add_icon(Node& parent, std::string name, Spot spot, std::string_view icon,
               Color tint = theme::kText);

// ---- Controls

enum class ButtonStyle { Primary, Secondary, Danger, Link };

// Its caption is the child "Text".
Node& add_button(Node& parent, std::string name, Spot spot, std::string_view caption,
                 Action on_click, ButtonStyle style = ButtonStyle::Secondary);
// Puts an icon, the child "Image", to the left of a button's caption.
Node& with_icon(Node& button, std::string_view icon);
// Round; its picture is the child "Image".
Node& add_icon_button(Node& parent, std::string name, Vec2 position, std::string_view icon,
                      Action on_click, float diameter = theme::kIconButtonSize);
// An on/off switch.
Node& add_switch(Node& parent, std::string name, Vec2 position,
                 std::function<void(bool)> on_change);
Node& add_slider(Node& parent, std::string name, Spot spot, std::function<void(float)> on_change);
Node& add_field(Node& parent, std::string name, Spot spot, std::string placeholder);
// A scroll view; the rows go into its child "Content". A row follows the list's width
// after `stretch_across`.
Node& add_list(Node& parent, std::string name, Spot spot, float spacing = 8);
// What an empty list shows instead: an icon above the paragraph "Text". Hidden at first.
Node& add_empty_state(Node& parent, std::string name, std::string_view icon,
                      std::string_view text = {});

struct Tab {
    std::string name;
    std::string_view caption;
    Action on_open;
};

// "Tabs", with one toggle for each tab. None is on at first.
Node& add_tab_bar(Node& parent, Spot spot, const std::vector<Tab>& tabs);

}  // namespace tresk
