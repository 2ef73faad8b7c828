#pragma once

#include <SQLiteCpp/Database.h>

namespace tresk {

// Accounts 11 and up, written straight into the file: signing up a million would take far longer
// than measuring.
void add_accounts(SQLite::Database& database, int accounts);

}  // namespace tresk
