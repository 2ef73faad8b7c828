/*
 * Sets up the background, the titled panel and an error popup that is created once and reused,
 * with its confirm button given a new caption and action for each error.
 */
#include "lobby/LobbyPanel.h"

#include "ui/Popup.h"

namespace tresk {

LobbyPanel::LobbyPanel(Scene& scene, std::string_view title, const WaysOut& ways_out)
    : try_again_{"Try Again", ways_out.try_again} {
    add_background(scene);
    MainPanel = &add_panel(scene.canvas(), "MainPanel", {});
    TitleText = &add_label(*MainPanel, "TitleText", {{}, {420, 60}}, title, kTitleLook)
                     .anchor(kTop, {0, -58});
    // The button looks up remedy_ when pressed, so show_error must set it before the popup is
    // shown.
    ErrorPopup = &add_question_popup(
        scene.canvas(), "ErrorPopup", {.title = "Oops!", .cancel = ways_out.leave_caption},
        [this] { remedy_.act(); }, ways_out.leave);
}

void LobbyPanel::show_error(std::string_view text) {
    // Passes a copy, so try_again_ is still there for the next error.
    show_error(text, try_again_);
}

void LobbyPanel::show_error(std::string_view text, Remedy remedy) {
    MainPanel->active = false;
    set_text(ErrorPopup->child("Panel/ConfirmButton/Text"), remedy.caption);
    remedy_ = std::move(remedy);
    show_message(*ErrorPopup, text);
}

}  // namespace tresk
