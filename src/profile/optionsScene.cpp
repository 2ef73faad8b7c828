/*
 * Builds the nodes of the options screen and arranges them for the shape of the window. The
 * constructor creates most widgets without a position; size_objects() then finds them by name and
 * places them from one of four layouts, so a renamed child must be renamed there too. Each look
 * button opens a chooser, whose choices go through Select_Design() to the preferences and back to
 * the screen. One preview table serves all the choosers: it is built inside the face chooser and
 * moves to whichever is opened.
 */
#include "core/Pictures.h"
#include "core/PrefKeys.h"
#include "core/SceneNames.h"
#include "profile/options.h"
#include "ui/Card.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

// Positions for one window shape. row_scale applies to the rule rows, undo, speed and the look
// buttons; the sound button and the lines carry their own sizes instead.
struct Layout {
    Vec2 menu_button;
    Vec2 avatar;
    float avatar_scale;
    Spot panel;
    float row_scale;
    RuleEditor::Positions rules;
    Vec2 undo;
    Vec2 speed;
    Spot sound;
    Spot line1;
    Vec2 look_step;  // x from one look button to the next, and their y
    Spot line2;
    float apply_y;
    float title_y;
    float min_width;
};

// The narrow layouts differ only in these arguments. left and right are the x of the two columns
// of rows, and other places derive from them: with left -20 and right 225, the look buttons stand
// 135 + 20 = 155 apart and the sound button is at x 125. The rule positions are matched by index,
// and the fifth and sixth run right to left, so keep their order.
constexpr Layout upright(Vec2 menu_button, Vec2 avatar, float avatar_scale, Vec2 size, float left,
                         float right) {
    return {
        .menu_button = menu_button,
        .avatar = avatar,
        .avatar_scale = avatar_scale,
        .panel = {{0, -50}, size},
        .row_scale = 0.8f,
        .rules = {{{left, 410},
                   {right, 410},
                   {left, 305},
                   {right, 305},
                   {right, 200},
                   {left, 200},
                   {left, 80},
                   {left, -50},
                   {right, 80}}},
        .undo = {right, -50},
        .speed = {left, -165},
        .sound = {{right - 100, -165}, {90, 90}},
        .line1 = {{0, -244}, {425, 50}},
        .look_step = {135 - left, -310},
        .line2 = {{0, -379}, {425, 50}},
        .apply_y = -430,
        .title_y = 555,
        .min_width = Scene::kCanvasMinWidth,
    };
}

// The first three arrange the rules in two columns, the last in three, at x -125, 125 and 375.
constexpr AspectLayouts<Layout> kLayouts{
    upright({-50, -45}, {50, -40}, 0.7f, {500, 985}, 0, 205),
    upright({-50, -45}, {50, -40}, 0.7f, {560, 985}, -15, 220),
    upright({-55, -50}, {60, -40}, 0.75f, {600, 980}, -20, 225),
    Layout{
        .menu_button = {-55, -50},
        .avatar = {80, -75},
        .avatar_scale = 1.25f,
        .panel = {{0, 0}, {850, 1025}},
        .row_scale = 1,
        .rules = {{{-125, 375},
                   {125, 375},
                   {375, 375},
                   {-125, 220},
                   {125, 220},
                   {375, 220},
                   {-125, 55},
                   {125, 55},
                   {375, 55}}},
        .undo = {125, -125},
        .speed = {-125, -125},
        .sound = {{250, -125}, {120, 120}},
        .line1 = {{0, -220}, {650, 50}},
        .look_step = {250, -300},
        .line2 = {{0, -379}, {650, 50}},
        .apply_y = -440,
        .title_y = 472,
        .min_width = 1170,  // room for the user's picture beside the panel
    },
};

// From left to right. add_look_buttons() pairs these names with captions and choosers by index,
// and size_objects() places them in the same order.
constexpr std::array<std::string_view, 3> kLookButtons{"BackgroundButton", "CardBacks",
                                                       "CardFaces"};

// The scale is a fraction of kCardSize. A card shows its back unless face_up is set.
struct PreviewCard {
    Vec2 position;
    float scale;
    bool face_up = false;
};

// "Card1" to "Card10": a hand on either side, a trick, and the widow's row.
constexpr std::array<PreviewCard, 10> kPreviewCards{{
    {{-172, 50}, 0.4f},
    {{-154, 50}, 0.4f},
    {{-80, -35}, 0.64f, true},
    {{0, -35}, 0.64f, true},
    {{80, -35}, 0.64f, true},
    {{-28, 66}, 0.4f},
    {{154, 50}, 0.4f},
    {{172, 50}, 0.4f},
    {{0, 66}, 0.4f},
    {{28, 66}, 0.4f},
}};

// The frame of the chosen design is the child "On".
Node& add_choice(Node& choices, std::string name, Spot spot) {
    Node& choice = add_tile(choices, std::move(name), spot);
    add_shape(choice, "On", {},
              {.radius = theme::kControlRadius, .border = theme::kPrimary, .border_width = 5})
        .stretch();
    return choice;
}

}  // namespace

// Members are initialised in the order of their declaration in the class, not of this list. rules_
// takes OptionsCanvas and sounds_, so it has to stay declared after both.
options::options(Scene& scene)
    : scene_(scene),
      prefs_(scene.prefs()),
      sounds_(scene),
      aspect_(scene),
      Backdrop(add_background(scene)),
      OptionsCanvas(add_panel(scene.canvas(), "OptionsCanvas", {})),
      rules_(scene, OptionsCanvas, sounds_, {{250, 500, 1000}, 500}),
      header_(scene, scene.canvas()) {
    add_label(OptionsCanvas, "Title", {{}, {260, 60}}, "Options", kTitleLook);
    add_play_settings();
    add_line(OptionsCanvas, "Line1", {});
    add_look_buttons();
    add_line(OptionsCanvas, "Line2", {});
    // Only leaves the screen; there is nothing left to store, as each setting was written when it
    // changed.
    const auto apply = [this] {
        sounds_.button();
        scene_.load(scenes::kMenu);
    };
    add_button(OptionsCanvas, "ApplyButton", {{}, {240, 70}}, "Done", apply, ButtonStyle::Primary);

    SelectBackground = &add_picture_chooser("SelectBackground", "Background", pref::kBackground,
                                            kBackgroundCount, background_picture);
    SelectBack = &add_picture_chooser("SelectBack", "Card back", pref::kCardBack, kCardBackCount,
                                      back_picture);
    add_face_chooser();
    // Needs SelectFace, which add_face_chooser() has just set, as the preview's first parent.
    add_preview();
    top_menu_ = &scene.add_component<TopMenu>(scene);
}

void options::add_play_settings() {
    add_switch_setting(OptionsCanvas, "Undo", "Allow undo", prefs_, pref::kUndoOn, sounds_);
    add_slider(add_setting(OptionsCanvas, "Speed", "Card speed"), "SpeedSlider",
               {kSettingControl.position, {176, 52}}, [this](float value) { SpeedChange(value); });
    add_icon_button(OptionsCanvas, "Sound", {}, "sound-on", [this] { SwitchSound(); });
}

void options::add_look_buttons() {
    // The chooser is passed as a reference to the member pointer because that pointer is still
    // null here: the constructor makes the choosers after these buttons. The click handler
    // captures it by reference too, and so sees the final value; a copy would stay null.
    const auto add = [&](std::string_view name, std::string_view caption, Node*& chooser,
                         int TableLook::*design) {
        Node& button = add_tile(OptionsCanvas, std::string(name), {{}, {156, 134}});
        button.button = Button{[this, &chooser, design] {
            // The design is read at the click, so the frame marks the one stored now, not the one
            // from when the screen was built.
            Show_Chooser(*chooser, stored_table_look(prefs_).*design);
        }};
        add_image(button, "Image", {{0, 16}, {84, 84}}, {});
        add_label(button, "Label", {{0, -46}, {146, 30}}, caption, {.size = 21});
    };
    add(kLookButtons[0], "Background", SelectBackground, &TableLook::background);
    add(kLookButtons[1], "Card back", SelectBack, &TableLook::card_back);
    add(kLookButtons[2], "Card face", SelectFace, &TableLook::card_face);
    OptionsCanvas.child("BackgroundButton/Image").image->round = true;
}

Node& options::add_chooser(std::string name, std::string_view title) {
    Node& chooser = add_popup(scene_.canvas(), std::move(name), {480, 760}, title);
    Node& panel = chooser.child("Panel");
    // The popup itself and its close button share this handler, which hides the chooser and leaves
    // the stored design alone.
    chooser.button->on_click = [&chooser] { chooser.active = false; };
    add_close_button(panel, chooser.button->on_click);
    // Keep this node for choices only: Show_Chooser() counts its children to find the chosen
    // design.
    panel.add("Choices", {0, -170});
    return chooser;
}

Node& options::add_picture_chooser(std::string name, std::string_view title, std::string_view key,
                                   int count, Picture (*picture)(int)) {
    Node& chooser = add_chooser(std::move(name), title);
    for (int ID = 0; ID < count; ++ID) {
        // Three columns and two rows. ID 4 gives 4 % 3 - 1 = 0, the middle column, and y -92, the
        // lower row. There is room for six: ID 6 would land on top of ID 3.
        const Vec2 position{static_cast<float>(ID % 3 - 1) * 147, ID < 3 ? 92.0f : -92.0f};
        Node& choice = add_choice(chooser.child("Panel/Choices"), "Choice" + std::to_string(ID),
                                  {position, {136, 174}});
        add_image(choice, "Image", {}, picture(ID)).stretch(13).image->fit = Image::Fit::Cover;
        // The handler keeps key as a view, so the text behind it must outlive the chooser. The
        // chooser is hidden once a picture is picked.
        choice.button = Button{[this, &chooser, key, ID] {
            Select_Design(key, ID);
            chooser.active = false;
        }};
    }
    return chooser;
}

void options::add_face_chooser() {
    SelectFace = &add_chooser("SelectFace", "Card face");
    // Indexed by design number. A larger kFaceDesignCount would still compile, with empty captions
    // for the new designs, and the spots below would put them all at x 110.
    constexpr std::array<std::string_view, kFaceDesignCount> kCaptions{"Large index", "Classic"};
    for (int design = 0; design < kFaceDesignCount; ++design) {
        const Spot spot{{design == 0 ? -110.0f : 110.0f, 0}, {208, 340}};
        // The names count from 1 and the designs from 0: "FaceOption1" is design 0.
        Node& choice = add_choice(SelectFace->child("Panel/Choices"),
                                  "FaceOption" + std::to_string(design + 1), spot);
        add_image(choice, "Image", {{0, 28}, kCardSize * 1.45f},
                  face_picture(design, kSampleCards[1]));
        add_label(choice, "Label", {{0, -128}, {190, 40}}, kCaptions[design]);
        // Unlike a picture choice, this one leaves the chooser open, so the preview above can be
        // seen with the new face. Show_Chooser() tells the two kinds apart by whether a toggle is
        // set.
        choice.toggle =
            Toggle{.on_change = [this, design](bool) { Select_Design(pref::kCardFace, design); },
                   .group = "Faces"};
    }
}

void options::add_preview() {
    // Design 0 is only a starting picture, here and for the cards; show_look() later runs the
    // preview's Start() for the stored look.
    Background = &add_image(SelectFace->child("Panel"), "Preview", {{0, 155}, {430, 230}},
                            background_picture(0));
    Background->image->fit = Image::Fit::Cover;
    std::vector<Node*> faces;
    std::vector<Node*> backs;
    for (const PreviewCard& card : kPreviewCards) {
        // Numbered by the cards made so far: after two backs and no faces, the next is "Card3".
        const std::string name = "Card" + std::to_string(faces.size() + backs.size() + 1);
        // Face-up cards take the samples in turn: "Card3", "Card4" and "Card5" get samples 0, 1
        // and 2. at() throws if there are more face-up cards than samples.
        const Picture picture =
            card.face_up ? face_picture(0, kSampleCards.at(faces.size())) : back_picture(0);
        (card.face_up ? faces : backs)
            .push_back(
                &add_image(*Background, name, {card.position, kCardSize * card.scale}, picture));
    }
    // The two lists keep apart the cards that show a face and those that show a back, as each kind
    // follows a different setting.
    preview_look_ = &scene_.add_component<BGMGR>(prefs_, *Background, faces, backs);
}

// Runs from Start() and again after each change of aspect, so it sets absolute positions and never
// adds to old ones. It follows top_menu_, which the constructor must have set.
void options::size_objects() {
    const Layout& layout = aspect_.choose(kLayouts);
    // Moves and scales a child but leaves its size; put() is used below where the layout gives a
    // size as well.
    const auto place = [&](std::string_view name, Vec2 position, float scale) {
        OptionsCanvas.child(name).set_scale(scale).anchored_position = position;
    };
    scene_.set_min_width(layout.min_width);
    top_menu_->button().anchored_position = layout.menu_button;
    header_.place(layout.avatar, layout.avatar_scale);
    put(OptionsCanvas, layout.panel);
    rules_.place(layout.rules, layout.row_scale);
    place("Undo", layout.undo, layout.row_scale);
    place("Speed", layout.speed, layout.row_scale);
    // Columns -1, 0 and 1 centre the three buttons: a step of 250 puts them at x -250, 0 and 250.
    float column = -1;
    for (const std::string_view name : kLookButtons) {
        place(name, {column++ * layout.look_step.x, layout.look_step.y}, layout.row_scale);
    }
    put(OptionsCanvas.child("Sound"), layout.sound);
    put(OptionsCanvas.child("Line1"), layout.line1);
    put(OptionsCanvas.child("Line2"), layout.line2);
    place("ApplyButton", {0, layout.apply_y}, 1);
    place("Title", {0, layout.title_y}, 1);
}

}  // namespace tresk
