#pragma once

namespace tresk {

// Times log-ins from one loopback address while another floods the real service with sign-ups
// for an address that is taken, beside one password check by libsodium alone.
void measure_sign_up_flood();

}  // namespace tresk
