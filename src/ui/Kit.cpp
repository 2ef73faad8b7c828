/*
 * Small builders from which the screens put together their nodes. Most add one child to a parent,
 * give it a shape, text or image, and return it so that the caller can chain anchor or stretch.
 * The more special builders call the simpler ones and then change the part these have just set.
 */
#include "ui/Kit.h"

#include "core/Common.h"
#include "core/Pictures.h"

namespace tresk {

void put(Node& node, Spot spot) {
    node.anchored_position = spot.position;
    node.set_size(spot.size);
}

// Reads the look once; a later change of the preferences does not reach this node by itself.
Node& add_background(Scene& scene) {
    const Picture picture = background_picture(stored_table_look(scene.prefs()).background);
    Node& node = add_image(scene.canvas(), "Background", {}, picture).stretch();
    node.image->fit = Image::Fit::Cover;
    return node;
}

Node& add_shape(Node& parent, std::string name, Spot spot, Shape shape) {
    Node& node = parent.add(std::move(name), spot.position, spot.size);
    node.shape = shape;
    return node;
}

Node& add_panel(Node& parent, std::string name, Spot spot) {
    Node& node = add_shape(parent, std::move(name), spot,
                           {.fill = theme::kPanel,
                            .radius = theme::kPanelRadius,
                            .border = theme::kPanelEdge,
                            .border_width = 2,
                            .shadow = 18});
    // Set for panels only; a plain shape or tile does not get it.
    node.blocks_taps = true;
    return node;
}

Node& add_tile(Node& parent, std::string name, Spot spot) {
    return add_shape(parent, std::move(name), spot,
                     {.fill = theme::kRow, .radius = theme::kControlRadius});
}

Node& add_line(Node& parent, std::string name, Spot spot) {
    Node& node = parent.add(std::move(name), spot.position, spot.size);
    // The node takes the spot's size, while the visible rule is a child 2 units high across its
    // width.
    add_shape(node, "Rule", {{}, {0, 2}}, {.fill = theme::kPanelEdge}).stretch_across();
    return node;
}

Node& add_label(Node& parent, std::string name, Spot spot, std::string_view text, TextLook look) {
    Node& node = parent.add(std::move(name), spot.position, spot.size);
    node.text = Text{std::string(text), look.size, look.color, look.style, look.align};
    return node;
}

Node& add_paragraph(Node& parent, std::string name, Spot spot, std::string_view text,
                    TextLook look) {
    Node& node = add_label(parent, std::move(name), spot, text, look);
    node.text->wrap = true;
    return node;
}

float name_font_size(std::string_view name, const std::array<float, 3>& sizes) {
    const int length = Common::text_length(name);
    // Lengths up to 7 take the first size, 8 and 9 the second, and 10 or more the third.
    return sizes[length < 8 ? 0 : length < 10 ? 1 : 2];
}

// The node must already have a text, as those from add_label do.
void set_text(Node& node, std::string_view text) {
    node.text->text = text;
}

Node& add_image(Node& parent, std::string name, Spot spot, Picture picture) {
    Node& node = parent.add(std::move(name), spot.position, spot.size);
    node.image = Image{.picture = std::move(picture)};
    return node;
}

Picture icon_picture(std::string_view icon) {
    // The icon "check" becomes the art "icon/check".
    return {.art = "icon/" + std::string(icon)};
}

Node& add_icon(Node& parent, std::string name, Spot spot, std::string_view icon, Color tint) {
    Node& node = add_image(parent, std::move(name), spot, icon_picture(icon));
    node.image->tint = tint;
    return node;
}

}  // namespace tresk
