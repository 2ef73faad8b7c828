#pragma once

#include <string_view>

namespace tresk {

// What `--version` prints: "Tresk 1.0.0" and a line feed.
std::string_view version_line();

}  // namespace tresk
