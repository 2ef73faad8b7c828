#include "lobby/LobbyPanel.h"

#include "ui/Popup.h"

namespace tresk {

LobbyPanel::LobbyPanel(Scene& scene, std::string_view title, const WaysOut& ways_out) {
    add_background(scene);
    MainPanel = &add_panel(scene.canvas(), "MainPanel", {});
    TitleText = &add_label(*MainPanel, "TitleText", {{}, {420, 60}}, title, kTitleLook)
                     .anchor(kTop, {0, -58});
    ErrorPopup = &add_question_popup(
        scene.canvas(), "ErrorPopup",
        {.title = "Oops!", .confirm = "Try Again", .cancel = ways_out.leave_caption},
        ways_out.try_again, ways_out.leave);
}

void LobbyPanel::show_error(std::string_view text) {
    MainPanel->active = false;
    show_message(*ErrorPopup, text);
}

}  // namespace tresk
