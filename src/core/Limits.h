#pragma once

// What the app checks before it asks, and the service checks again.
namespace tresk {

constexpr int kLongestName = 12;
constexpr int kShortestPassword = 6;
constexpr int kGameCodeLength = 5;
// A seat that holds the game up this long is given to a robot.
constexpr int kLongestStandstillSeconds = 110;

}  // namespace tresk
