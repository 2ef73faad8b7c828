#pragma once

#include "platform/Geometry.h"

namespace tresk::theme {

constexpr Color kPanel = rgb(0x14293C);
constexpr Color kPanelEdge = rgb(0x2F4D6B);
constexpr Color kWell = rgb(0x0D1C2B);     // sunk into a panel: fields, lists
constexpr Color kRow = rgb(0x1D3852);      // raised on a panel: rows, tiles
constexpr Color kControl = rgb(0x2B4A68);  // secondary buttons
constexpr Color kScrim = rgb(0x040C12).faded(0.66f);

constexpr Color kPrimary = rgb(0xF2C14E);  // also: whose turn it is
constexpr Color kWaiting = rgb(0x4A7FC4);

constexpr Color kText = rgb(0xF7F3E8);
constexpr Color kMuted = rgb(0xA9BCCB);
constexpr Color kGreenText = rgb(0x6FD99A);
constexpr Color kRedText = rgb(0xFF7B86);
constexpr Color kBlueText = rgb(0x8DBBFA);

constexpr Color kCard = rgb(0xFFFDF7);
constexpr Color kRed = rgb(0xC8283C);
constexpr Color kBlack = rgb(0x1B2230);

constexpr float kTitleSize = 38;
constexpr float kBodySize = 26;
constexpr float kSmallSize = 20;

constexpr float kPanelRadius = 26;
constexpr float kControlRadius = 16;
constexpr float kRound = 10'000;  // a radius that makes a pill or a disc

constexpr Vec2 kButtonSize{200, 70};
constexpr float kIconButtonSize = 64;

}  // namespace tresk::theme
