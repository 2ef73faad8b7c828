#pragma once

namespace tresk {

// Prints what the lobby's requests cost among a small crowd and among a large one, which is
// written straight into the database rather than signed up.
void measure_lobby();

}  // namespace tresk
