/*
 * Fills the options screen from the stored preferences and writes changes back. The handlers for
 * sound and designs store the new value and then refresh the pictures, and show_look() reads the
 * preferences again instead of taking the new value. The nodes are looked up by path, so the
 * constructor must have built them before Start() runs.
 */
#include "profile/options.h"

#include "core/HouseRules.h"
#include "core/Pictures.h"
#include "core/PrefKeys.h"

namespace tresk {

void options::Start() {
    load_settings();
    size_objects();
    header_.show_stored();
}

void options::Update() {
    if (aspect_.changed()) size_objects();
}

void options::load_settings() {
    const int speed = load_card_speed(prefs_);
    // Stored as a whole percentage: 75 puts the slider at 0.75.
    OptionsCanvas.child("Speed/Tile/SpeedSlider").slider->value = static_cast<float>(speed) / 100;
    show_look();
    show_sound();
    rules_.toggle_settings();
}

void options::show_sound() {
    OptionsCanvas.child("Sound/Image").image->picture =
        icon_picture(sounds_.sound_on ? "sound-on" : "sound-off");
}

void options::show_look() {
    const TableLook look = stored_table_look(prefs_);
    const auto show = [&](std::string_view path, Picture picture) {
        OptionsCanvas.child(path).image->picture = std::move(picture);
    };
    show("BackgroundButton/Image", background_picture(look.background));
    show("CardBacks/Image", back_picture(look.card_back));
    show("CardFaces/Image", face_picture(look.card_face, kSampleCards[1]));
    Backdrop.image->picture = background_picture(look.background);
    preview_look_->Start();
}

void options::SpeedChange(float value) {
    // The cast drops the fraction, so 0.756 is stored as 75.
    prefs_.set_int(pref::kCardSpeed, static_cast<int>(value * 100));
}

void options::SwitchSound() {
    // Flipped before the tap, so that play() runs under the new setting.
    sounds_.sound_on = !sounds_.sound_on;
    sounds_.play(Sound::Tap);
    prefs_.set_int(pref::kSoundOn, sounds_.sound_on);
    show_sound();
}

void options::Show_Chooser(Node& chooser, int design) {
    Node& panel = chooser.child("Panel");
    Background->move_into(panel);
    int index = 0;
    for (const auto& choice : panel.child("Choices").children()) {
        // A choice is matched to its design by position alone, so the choices must be added in the
        // order of their design numbers, from 0.
        const bool chosen = index++ == design;
        choice->child("On").active = chosen;
        if (choice->toggle) choice->toggle->isOn = chosen;
    }
    chooser.active = true;
}

void options::Select_Design(std::string_view key, int ID) {
    // Must come before show_look(), which reads the design back from the preferences.
    prefs_.set_int(key, ID);
    show_look();
}

}  // namespace tresk
