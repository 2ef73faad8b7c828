#pragma once

namespace SQLite {
class Database;
}

namespace tresk::service {

// The SQL function fold(text), the same as `folded`, with which an upgrade folds the stored names.
void add_folding(SQLite::Database& connection);

}  // namespace tresk::service
