#pragma once

#include "platform/Settings.h"

namespace tresk {

// Throws std::runtime_error with one line that names the first bad setting.
void check_settings(const Settings& settings);

}  // namespace tresk
