#pragma once

namespace tresk {

// Times log-ins from one loopback address to the real service, alone, while one account or ten
// accounts of another address send "update_user.php" over and over, and while 30 other addresses
// log in with e-mail addresses that have no account.
void measure_update_user_flood();

}  // namespace tresk
