#pragma once

namespace tresk {

// Prints what a check-in at a public table costs among 3 waiting users and among 60, all of whom
// have blocked each other, beside SQLite alone reading the blocks among the 60.
void measure_waiting_room();

}  // namespace tresk
