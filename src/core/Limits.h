#pragma once

// What the app checks before it asks, and the service checks again.
namespace tresk {

constexpr int kLongestName = 12;
constexpr int kShortestPassword = 6;
constexpr int kGameCodeLength = 5;

}  // namespace tresk
