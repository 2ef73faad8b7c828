#pragma once

namespace tresk {

// A page from elsewhere while a few addresses hold all the connections that they can: 21 IPv4
// addresses, and 21 IPv6 /64s of one /48 when this machine has them.
void measure_occupation();

}  // namespace tresk
