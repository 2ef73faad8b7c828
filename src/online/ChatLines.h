#pragma once

#include <array>
#include <string_view>

#include "core/TableState.h"

namespace tresk {

constexpr int kChatChoices = 4;
using ChatLines = std::array<std::string_view, kChatChoices>;

// What the user may say about a hand that has been scored.
ChatLines chat_lines(const TableState& table);

}  // namespace tresk
