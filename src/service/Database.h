#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "service/Time.h"

namespace tresk::service {

// Everything that must outlive the process. Failures throw. Not thread-safe.
class Database {
  public:
    // Creates or upgrades the file. An empty path gives a database in memory. Tests of the
    // upgrades may stop at an older version.
    explicit Database(const std::filesystem::path& file,
                      std::size_t version_wanted = std::numeric_limits<std::size_t>::max());

    // SQL is a literal and values are bound, so no input can change a statement.
    template <typename... Values>
    SQLite::Statement query(const char* sql, const Values&... values) {
        ++statements_;
        SQLite::Statement statement(connection_, sql);
        [[maybe_unused]] int index = 0;
        (bind(statement, ++index, values), ...);
        return statement;
    }

    // Returns the number of rows changed.
    template <typename... Values>
    int run(const char* sql, const Values&... values) {
        return query(sql, values...).exec();
    }

    // The first column of the first row, or 0 when there is no row.
    template <typename... Values>
    int number(const char* sql, const Values&... values) {
        auto row = query(sql, values...);
        return row.executeStep() ? row.getColumn(0).getInt() : 0;
    }

    int last_id() const { return static_cast<int>(connection_.getLastInsertRowid()); }
    // How many statements have been made so far: what a request costs, told without a clock.
    long statements() const { return statements_; }

    // Rolls back unless it is committed.
    class Transaction {
      public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void commit();

      private:
        Database& database_;
        SQLite::Transaction inner_;
    };
    Transaction transaction() { return Transaction(*this); }

    // Runs `then` once the open transaction commits, and never if it rolls back; at once when
    // none is open. For copies in memory, which must not run ahead of the disk.
    void after_commit(std::function<void()> then);

  private:
    static void bind(SQLite::Statement& statement, int index, const auto& value) {
        statement.bind(index, value);
    }
    static void bind(SQLite::Statement& statement, int index, const Time& time) {
        statement.bind(index, std::int64_t{time.count()});
    }

    SQLite::Database connection_;
    bool in_transaction_ = false;
    std::vector<std::function<void()>> after_commit_;
    long statements_ = 0;
};

}  // namespace tresk::service
