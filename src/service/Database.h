#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "service/Time.h"

namespace tresk::service {

// Everything that must outlive the process. Failures throw. Not thread-safe.
class Database {
  public:
    // Creates or upgrades the file; throws at a damaged or empty one, which it leaves as it was.
    // An empty path gives a database in memory. Tests of the upgrades may stop at an older
    // version.
    explicit Database(const std::filesystem::path& file,
                      std::size_t version_wanted = std::numeric_limits<std::size_t>::max());

    // A statement prepared once for all calls of its SQL, which goes back reset when this ends.
    class Rows {
      public:
        Rows(Rows&& other) noexcept;
        Rows& operator=(Rows&&) = delete;
        ~Rows();

        bool executeStep() { return statement_->executeStep(); }
        int exec() { return statement_->exec(); }
        void reset() { statement_->reset(); }
        template <typename Column>
        SQLite::Column getColumn(Column column) const {
            return statement_->getColumn(column);
        }
        template <typename... Values>
        void bind(const Values&... values) {
            statement_->bind(values...);
        }
        operator const SQLite::Statement&() const { return *statement_; }

      private:
        friend class Database;
        explicit Rows(SQLite::Statement& cached, bool& busy);
        explicit Rows(std::unique_ptr<SQLite::Statement> own);

        SQLite::Statement* statement_;
        bool* busy_ = nullptr;  // none: the statement is this one's own
        std::unique_ptr<SQLite::Statement> own_;
    };

    // SQL is a literal and values are bound, so no input can change a statement.
    template <typename... Values>
    Rows query(const char* sql, const Values&... values) {
        ++statements_;
        Rows statement = prepare(sql);
        [[maybe_unused]] int index = 0;
        (bind(*statement.statement_, ++index, values), ...);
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
    struct Cached {
        SQLite::Statement statement;
        bool busy = false;  // a caller still reads its rows
    };
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    // The cached statement, or a new one while the cached one is in use further up.
    Rows prepare(const char* sql);
    static void bind(SQLite::Statement& statement, int index, const auto& value) {
        statement.bind(index, value);
    }
    static void bind(SQLite::Statement& statement, int index, const Time& time) {
        statement.bind(index, std::int64_t{time.count()});
    }

    SQLite::Database connection_;
    // After the connection, so that it ends first: the connection cannot close while statements
    // remain.
    std::unordered_map<std::string, std::unique_ptr<Cached>, TextHash, std::equal_to<>> cache_;
    bool in_transaction_ = false;
    std::vector<std::function<void()>> after_commit_;
    long statements_ = 0;
};

}  // namespace tresk::service
