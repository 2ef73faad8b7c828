#pragma once

namespace tresk {

// Times log-ins from one loopback address to the real service, alone and while one account on
// another address sends "update_user.php" over and over on a few connections.
void measure_update_user_flood();

}  // namespace tresk
