/*
 * Shows help pages one at a time, with buttons to turn them. The constructor builds two panels
 * with the same child names, one upright and one wide, and turn_page() fills both from the shared
 * index page_. Update() therefore only switches which panel is active and never has to refill one.
 */
#include "profile/howtoplay.h"

namespace tresk {

// What differs between the two panels; add_view() gives them everything else alike.
struct howtoplay::View {
    Spot panel;
    Spot picture;
    Spot text;
    float font_size;
};

howtoplay::howtoplay(Scene& scene) : scene_(scene), sounds_(scene) {
    add_background(scene);
    PortraitView =
        &add_view("PortraitView",
                  {{{0, -40}, {486, 1010}}, {{0, 290}, {446, 220}}, {{0, -105}, {436, 530}}, 26});
    LandscapeView =
        &add_view("LandscapeView",
                  {{{0, -20}, {1100, 880}}, {{-290, 10}, {446, 560}}, {{230, 10}, {550, 560}}, 28});
    scoring_ = &scene.add_component<Scoring>(scene);
    top_menu_ = &scene.add_component<TopMenu>(scene);
    // Turning by 0 fills in the first page. Both panel pointers must be set by now, since
    // turn_page() follows both.
    turn_page(0);
}

Node& howtoplay::add_view(std::string name, const View& view) {
    Node& panel = add_panel(scene_.canvas(), std::move(name), view.panel);
    add_label(panel, "Title", {{}, {430, 60}}, "", kTitleLook).anchor(kTop, {0, -56});
    Node& picture = add_shape(
        panel, "Picture", view.picture,
        {.fill = rgb(0x1F7A55), .fill_bottom = rgb(0x0F4A34), .radius = theme::kControlRadius});
    picture.add("Cards");
    add_label(picture, "Caption", {{0, -82}, {420, 30}}, "",
              {.size = 21, .style = FontStyle::Italic});
    add_paragraph(panel, "Text", view.text, "", {.size = view.font_size, .align = kLeft});

    const auto turning = [this](int by) {
        return [this, by] {
            sounds_.button();
            turn_page(by);
        };
    };
    add_icon_button(panel, "PreviousPage", {}, "back", turning(-1), 72).anchor(kBottom, {-180, 76});
    add_icon_button(panel, "NextPage", {}, "next", turning(1), 72).anchor(kBottom, {180, 76});
    // scoring_ is read at the click, not here: the constructor sets it only after both views are
    // built.
    add_button(panel, "ScoringButton", {{}, {240, 64}}, "Meld Scores", [this] {
        scoring_->popup().active = true;
    }).anchor(kBottom, {0, 76});
    add_label(panel, "PageNumber", {{}, {200, 26}}, "", kCaptionLook).anchor(kBottom, {0, 24});
    return panel;
}

void howtoplay::Update() {
    const bool upright = scene_.aspect() < 1;
    // An aspect of exactly 1 counts as wide. At 0.9 the upright panel shows, but with the larger
    // minimum width of 940.
    PortraitView->active = upright;
    LandscapeView->active = !upright;
    // From this shape on the scoring panel has three columns.
    scene_.set_min_width(scene_.aspect() < 0.8f ? Scene::kCanvasMinWidth : 940);
}

void howtoplay::turn_page(int by) {
    // Nothing is clamped here. The range is kept by show_page(), which disables the button that
    // would lead past either end; at() throws on an index outside the list.
    page_ += by;
    show_page(*PortraitView);
    show_page(*LandscapeView);
}

void howtoplay::show_page(Node& view) const {
    const HelpPage& page = pages_.at(page_);
    set_text(view.child("Title"), page.title);
    set_text(view.child("Text"), page.text);
    set_text(view.child("Picture/Caption"), page.caption);
    Node& cards = view.child("Picture/Cards");
    // The old cards go first, or each turn would add a row on top of the last. They have a node of
    // their own, so the caption survives.
    cards.destroy_children();
    add_card_row(cards, {{0, 18}, {410, 144}},
                 card_pictures(page.cards, stored_table_look(scene_.prefs())));
    set_text(view.child("PageNumber"),
             std::to_string(page_ + 1) + " / " + std::to_string(pages_.size()));
    view.child("PreviousPage").button->interactable = page_ > 0;
    // With 5 pages the last index is 4, and 4 + 1 < 5 is false, so the button goes dead there.
    view.child("NextPage").button->interactable = page_ + 1 < std::ssize(pages_);
}

}  // namespace tresk
