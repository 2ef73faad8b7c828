/*
 * Builds a scene that holds samples of the interface's parts and photographs it twice.
 * `KitSampler` creates everything in its constructor, as the controller of a scene that exists
 * only in this app's own scene list. The first picture shows the panel, the second the popup and a
 * notice as well.
 */
#include "screenshots/Areas.h"
#include "ui/Popup.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

// One of everything that screens are built from.
struct KitSampler final : Behaviour {
    explicit KitSampler(Scene& scene) {
        add_background(scene);
        Node& popup = add_message_popup(scene.canvas(), "Popup", "A message",
                                        "It wraps when it is long.\nIt also keeps its lines.");
        Node& panel = add_panel(scene.canvas(), "Panel", {{0, 100}, {480, 800}});
        add_label(panel, "Title", {{0, 340}, {400, 60}}, "The kit", kTitleLook);
        add_close_button(panel, {});
        add_label(panel, "Long", {{0, 285}, {420, 40}},
                  "A label that is far too long for its box shrinks");
        add_field(panel, "Name", {{0, 210}, {420, 70}}, "Name");
        add_field(panel, "Code", {{0, 125}, {420, 70}}, "Game code");
        // A value between the ends shows both the covered and the open part of the slider.
        add_slider(panel, "Slider", {{-60, 40}, {280, 50}}, {}).slider->value = 0.6f;
        add_switch(panel, "Switch", {160, 40}, {});
        // The portrait is added first, and the picture is then set on its child named "Avatar", so
        // that name has to match what `add_portrait` creates.
        show_avatar(scene, add_portrait(panel, "Portrait", {-140, -90}, 140).child("Avatar"), 7);
        add_image(panel, "Card", {{10, -90}, {114, 160}}, {"face/0/1/2"});
        add_image(panel, "Chosen", {{150, -90}, {114, 160}}, {"face/1/0/3"}).image->outline =
            theme::kPrimary;
        // Captures the popup's node by reference. The button calls this long after the constructor
        // has returned, which works as long as the node itself exists.
        const auto open = [&popup] { popup.active = true; };
        add_button(panel, "Open", {{-110, -240}, theme::kButtonSize}, "Open", open,
                   ButtonStyle::Primary);
        with_icon(add_button(panel, "Share", {{110, -240}, theme::kButtonSize}, "Share", {}),
                  "share");
        add_button(panel, "Delete", {{-110, -330}, theme::kButtonSize}, "Delete", {},
                   ButtonStyle::Danger);
        add_button(panel, "Off", {{110, -330}, theme::kButtonSize}, "Disabled", {})
            .button->interactable = false;
    }
};

}  // namespace

void kit_shots(Camera& camera) {
    World world;
    HeadlessApp app(world, 1, {{"Kit", controlled_by<KitSampler>()}});
    app.launch("Kit");
    // Fills just one of the two fields, so the same picture has a field with text and an empty
    // one.
    app.type("Name", "Rosalind");
    camera.shoot(app, "kit");
    app.tap("Open");
    // The popup opens before the notice is shown, and no picture is taken in between, so both are
    // in the second one.
    show_notice(app.engine().scene(), "A notice floats over everything.");
    camera.shoot(app, "kit-popup");
}

}  // namespace tresk
