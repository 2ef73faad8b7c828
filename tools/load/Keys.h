#pragma once

namespace tresk {

// The housekeeping of keys among 100,000: what requests wait for meanwhile, beside SQLite alone.
void measure_keys();

}  // namespace tresk
