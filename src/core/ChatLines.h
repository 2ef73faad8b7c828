#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/TableState.h"

namespace tresk {

constexpr int kChatChoices = 4;
using ChatLines = std::array<std::string_view, kChatChoices>;

// What the user may say about a hand that has been scored.
ChatLines chat_lines(const TableState& table);

// All that anybody may say at a table, in sorted order: the app offers nothing else, the service
// passes on nothing else, and the app shows nothing else.
const std::vector<std::string_view>& every_chat_line();
bool is_chat_line(std::string_view text);

}  // namespace tresk
