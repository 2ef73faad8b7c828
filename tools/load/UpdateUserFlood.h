#pragma once

namespace tresk {

// Times log-ins from one loopback address to the real service, alone, while one account or ten
// accounts of another address send "update_user.php" over and over, and while 30 other addresses
// log in with e-mail addresses that have no account.
void measure_update_user_flood();

// Times an owner's log-ins while 60 addresses, and 60 IPv6 /64s of one /48 when this machine has
// them, each keep 8 log-ins for unknown e-mails waiting.
void measure_queue_flood();

}  // namespace tresk
