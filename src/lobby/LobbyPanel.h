#pragma once

#include <string_view>

#include "ui/Kit.h"

namespace tresk {

inline constexpr std::string_view kCouldNotConnect =
    "Could not connect to server. \nPlease check your connection or try again later...";
inline constexpr std::string_view kServerErrorOccurred =
    "Server error occurred. Please try again later...";
inline constexpr std::string_view kErrorOccurred = "Error occurred, please try again...";

constexpr Vec2 kMenuButtonPosition{-55, -50};  // from the top right corner

// What the table list and both waiting rooms stand on: the background, the titled main panel,
// and the error popup that takes its place.
class LobbyPanel {
  public:
    struct WaysOut {
        Action try_again;
        std::string_view leave_caption;
        Action leave;
    };

    // What the popup offers in place of trying again.
    struct Remedy {
        std::string_view caption;
        Action act;
    };

    LobbyPanel(Scene& scene, std::string_view title, const WaysOut& ways_out);

    void show_error(std::string_view text);
    void show_error(std::string_view text, Remedy remedy);

    Node* MainPanel = nullptr;
    Node* TitleText = nullptr;

  private:
    Node* ErrorPopup = nullptr;
    Remedy try_again_;
    Remedy remedy_;
};

}  // namespace tresk
