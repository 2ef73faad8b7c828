#pragma once

#include <QTimer>

#include "platform/Frame.h"
#include "ui/Kit.h"

namespace tresk {

// What a phone's system would show over the app: notices, the rate prompt and adverts.
// It outlasts the scenes.
class Overlay {
  public:
    Overlay();

    void show_notice(std::string_view text);
    void show_rate_prompt(Action rate, Action closed);
    void show_advert(Action closed);

    // A prompt or an advert is up, and takes all input.
    bool is_open() const { return static_cast<bool>(dialog_); }
    void close();

    void resize(Vec2 window_size);
    Input& input() { return input_; }
    // Lays itself over a scene's frame.
    void cover(Frame& frame);

    Action on_change;

  private:
    void open(Node& dialog, Action closed);
    void changed() const;

    Node root_;
    Node& canvas_ = root_.add("Canvas");
    Input input_{root_};
    NodeHandle dialog_;
    Action closed_;
    NodeHandle notice_;
    QTimer notice_timer_;
};

}  // namespace tresk
