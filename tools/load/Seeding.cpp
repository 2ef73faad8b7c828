#include "load/Seeding.h"

#include <SQLiteCpp/Statement.h>

namespace tresk {

void add_accounts(SQLite::Database& database, int accounts) {
    SQLite::Statement accounts_of(
        database,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1)"
        " INSERT INTO users (email, name, password_hash, avatar_id, rating)"
        " SELECT 'user' || i || '@example.org', 'P' || i, 'none', 0, 800 + i * 7 % 400 FROM n");
    accounts_of.bind(1, accounts);
    accounts_of.exec();
}

}  // namespace tresk
