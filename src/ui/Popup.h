#pragma once

#include "ui/Kit.h"

namespace tresk {

// Hidden at first; show it through `active`. It dims the whole canvas and takes the taps behind
// it. Its content goes into the child "Panel", whose child "Title" shows the title. Of two open
// popups the one added later is on top. `on_tap_outside` may close it; the back key does what it
// does, or else hides the popup.
Node& add_popup(Node& canvas, std::string name, Vec2 size, std::string_view title = {},
                Action on_tap_outside = {});

// The round "CloseButton" in a panel's top right corner; the back key does the same.
Node& add_close_button(Node& panel, Action on_click);

// A popup with a title, a text and the button "OkButton", which closes it and then acts, as do
// the back key and Enter.
Node& add_message_popup(Node& canvas, std::string name, std::string_view title,
                        std::string_view text, Action on_close = {},
                        std::string_view button = "OK");

struct Question {
    std::string_view title;
    std::string_view text;
    std::string_view confirm;
    ButtonStyle confirm_style = ButtonStyle::Primary;
    std::string_view cancel = "Cancel";
};

// Likewise with "ConfirmButton" and "CancelButton"; either closes it first. The back key cancels.
Node& add_question_popup(Node& canvas, std::string name, const Question& question,
                         Action on_confirm, Action on_cancel = {});

// Opens a message or question popup with this text, on top of the others.
void show_message(Node& popup, std::string_view text);

// One line that floats over the scene for a few seconds and takes no taps.
void show_notice(Scene& scene, std::string_view text);
// The same, in place of an earlier one, but it stays until it is destroyed.
Node& add_notice(Node& canvas, std::string_view text);

}  // namespace tresk
