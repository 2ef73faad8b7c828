#pragma once

#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace tresk::service {

// A name as the search compares it: without capitals and with one spelling of each letter, in
// every script, so that "élo" finds "Élodie".
std::string folded(std::string_view text);

// The same as the SQL function fold(text), with which an upgrade folds the stored names.
void add_folding(SQLite::Database& connection);

}  // namespace tresk::service
