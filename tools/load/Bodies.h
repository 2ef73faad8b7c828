#pragma once

namespace tresk {

// Bodies that the real tresk-service must not take: 300 requests for a page, each with 256 KB of
// empty form fields, from one address, and 100 uploads that drip a byte every 5 s. Prints what
// became of them.
void measure_bodies();

}  // namespace tresk
