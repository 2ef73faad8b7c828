#pragma once

namespace tresk {

// The start of the service among 1,000,000 accounts, which checks the file first, beside SQLite's
// own checks of the same file.
void measure_start();

}  // namespace tresk
