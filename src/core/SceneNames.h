/*
 * Gives the scenes' names one shared spelling, so code that names a scene uses a constant and a
 * typing error fails to compile instead of yielding an unknown name.
 */
#pragma once

#include <string_view>

namespace tresk::scenes {

inline constexpr std::string_view kMenu = "Menu";
inline constexpr std::string_view kLogin = "Login";
inline constexpr std::string_view kSelectTable = "SelectTable";
inline constexpr std::string_view kCustomTable = "CustomTable";
inline constexpr std::string_view kPregameWaitingRoom = "PregameWaitingRoom";
inline constexpr std::string_view kTableWaitingRoom = "TableWaitingRoom";
inline constexpr std::string_view kOpponents = "Opponents";
inline constexpr std::string_view kTable = "Table";
inline constexpr std::string_view kOnlineGame = "OnlineGame";
inline constexpr std::string_view kProfile = "Profile";
inline constexpr std::string_view kAvatar = "Avatar";
inline constexpr std::string_view kStats = "Stats";
inline constexpr std::string_view kInbox = "Inbox";
inline constexpr std::string_view kOptions = "Options";
inline constexpr std::string_view kHowToPlay = "HowToPlay";
// The text differs from the constant's name here, so search for both when tracing this scene.
inline constexpr std::string_view kMeldBench = "MeldSQC";

}  // namespace tresk::scenes
