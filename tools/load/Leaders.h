#pragma once

namespace tresk {

// Prints what "get_leaders.php" and the top-rated page cost among a thousand accounts and among a
// million, in each of which five have played, beside SQLite alone finding the top rated.
void measure_leaders();

}  // namespace tresk
