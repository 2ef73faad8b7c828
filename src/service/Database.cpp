/*
 * Opens the store, brings its schema up to date and runs its statements. The constructor has the
 * file checked before it sets or upgrades anything, then applies the entries of kUpgrades that the
 * file lacks. Queries go through prepare, which lends a cached statement as a Rows and takes it
 * back when that ends. While a Transaction is open, after_commit queues callbacks, which commit
 * runs and a rollback drops.
 */
#include "service/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "service/Folding.h"

namespace tresk::service {
namespace {

// Entry n takes a file from version n to n + 1. Add entries; never edit one that has shipped.
// Times are milliseconds since 1970.
constexpr std::array kUpgrades{R"sql(
CREATE TABLE users (
    id            INTEGER PRIMARY KEY AUTOINCREMENT,
    email         TEXT NOT NULL UNIQUE COLLATE NOCASE,
    name          TEXT NOT NULL,
    password_hash TEXT NOT NULL,
    avatar_id     INTEGER NOT NULL,
    rating        INTEGER NOT NULL,
    wins          INTEGER NOT NULL DEFAULT 0,
    losses        INTEGER NOT NULL DEFAULT 0,
    abandoned     INTEGER NOT NULL DEFAULT 0,
    trend         INTEGER NOT NULL DEFAULT -1);
CREATE INDEX users_by_rating ON users (rating);
CREATE INDEX users_by_trend ON users (trend);

CREATE TABLE sessions (
    id       INTEGER PRIMARY KEY,
    user_id  INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    key_hash TEXT NOT NULL);
CREATE INDEX sessions_by_user ON sessions (user_id);

CREATE TABLE resets (
    user_id       INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
    password_hash TEXT NOT NULL,
    expires       INTEGER NOT NULL);

CREATE TABLE relations (
    user_id  INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    kind     TEXT NOT NULL CHECK (kind IN ('friend', 'blocked')),
    other_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    PRIMARY KEY (user_id, kind, other_id));

CREATE TABLE notices (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id   INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    sender_id INTEGER REFERENCES users ON DELETE CASCADE,  -- NULL: the service
    subject   TEXT NOT NULL,
    message   TEXT NOT NULL,
    page      TEXT,                                        -- a link, relative to the site
    received  INTEGER NOT NULL,
    unread    INTEGER NOT NULL DEFAULT 1);
CREATE INDEX notices_by_user ON notices (user_id);

CREATE TABLE outcomes (
    id      INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    kind    TEXT NOT NULL CHECK (kind IN ('won', 'lost', 'abandoned')),
    time    INTEGER NOT NULL);
CREATE INDEX outcomes_by_user ON outcomes (user_id);

CREATE TABLE best_hands (
    user_id  INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    day      INTEGER NOT NULL,
    points   INTEGER NOT NULL,
    cards    TEXT NOT NULL,
    table_id INTEGER NOT NULL,
    time     INTEGER NOT NULL,
    PRIMARY KEY (user_id, day));
CREATE INDEX best_hands_by_day ON best_hands (day, points);

CREATE TABLE pictures (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    owner_id INTEGER,
    jpeg     BLOB NOT NULL);

-- Lower ids belong to the robots and the service, and to the built-in pictures.
INSERT INTO sqlite_sequence (name, seq) VALUES ('users', 10), ('pictures', 99);
)sql",
                               R"sql(
-- A picture uploaded without an account waits a day for one; those from before get a day from now.
ALTER TABLE pictures ADD COLUMN uploaded INTEGER NOT NULL DEFAULT 0;
UPDATE pictures SET uploaded = CAST(strftime('%s', 'now') AS INTEGER) * 1000 WHERE owner_id = 0;
CREATE INDEX pictures_by_owner ON pictures (owner_id, uploaded);
CREATE INDEX users_by_avatar ON users (avatar_id);
-- Deleting an account looks for it in these columns too.
CREATE INDEX relations_by_other ON relations (other_id);
CREATE INDEX notices_by_sender ON notices (sender_id);

-- The search, which finds names by their beginning.
CREATE INDEX users_by_lower_name ON users (lower(name), rating DESC);
)sql",
                               R"sql(
-- A picture belongs to the first account that shows it, from that moment.
UPDATE pictures SET owner_id = (SELECT id FROM users WHERE avatar_id = pictures.id
    ORDER BY id LIMIT 1)
 WHERE owner_id = 0 AND EXISTS (SELECT 1 FROM users WHERE avatar_id = pictures.id);
)sql",
                               R"sql(
-- The search folds the case of every script, not only of ASCII.
ALTER TABLE users ADD COLUMN folded_name TEXT NOT NULL DEFAULT '';
UPDATE users SET folded_name = fold(name);
DROP INDEX users_by_lower_name;
CREATE INDEX users_by_folded_name ON users (folded_name, rating DESC);
)sql",
                               R"sql(
-- A key expires when it has not been used for a while; those from before count as used now.
ALTER TABLE sessions ADD COLUMN used INTEGER NOT NULL DEFAULT 0;
UPDATE sessions SET used = CAST(strftime('%s', 'now') AS INTEGER) * 1000;

-- A new reset leaves the passwords mailed before it good.
ALTER TABLE resets RENAME TO old_resets;
CREATE TABLE resets (
    user_id       INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    password_hash TEXT NOT NULL,
    expires       INTEGER NOT NULL);
CREATE INDEX resets_by_user ON resets (user_id);
INSERT INTO resets SELECT user_id, password_hash, expires FROM old_resets;
DROP TABLE old_resets;
)sql",
                               R"sql(
-- The top rated, among only those who have played: a million who have not then cost nothing.
CREATE INDEX users_who_played ON users (rating DESC, id) WHERE wins + losses > 0;
)sql",
                               R"sql(
-- Uses are saved by key and keys expire by their last use, a few at a time among many.
DELETE FROM sessions WHERE id NOT IN (SELECT max(id) FROM sessions GROUP BY key_hash);
CREATE UNIQUE INDEX sessions_by_key ON sessions (key_hash);
CREATE INDEX sessions_by_use ON sessions (used);

-- The addresses an account has logged in from, where strangers' failures do not shut it out.
CREATE TABLE known_addresses (
    id      INTEGER PRIMARY KEY,  -- the latest log-in last
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    address TEXT NOT NULL,
    UNIQUE (user_id, address));
)sql",
                               R"sql(
-- An account keeps the pictures that are shown and its last 3 uploads.
DELETE FROM pictures WHERE owner_id > 0
 AND NOT EXISTS (SELECT 1 FROM users WHERE avatar_id = pictures.id)
 AND id NOT IN (SELECT id FROM (SELECT id, row_number() OVER
     (PARTITION BY owner_id ORDER BY uploaded DESC) AS newer FROM pictures WHERE owner_id > 0)
     WHERE newer <= 3);
)sql"};

constexpr int kBusyTimeoutMs = 2000;  // a backup may hold the file for a moment

[[noreturn]] void refuse_damaged(const std::filesystem::path& file, const std::string& why) {
    throw std::runtime_error(file.string() + " is damaged (" + why +
                             "), and the service will not start on it: restore a backup, as"
                             " \"Backing up\" in docs/service.md says");
}

// What is wrong with the store, or nothing. Reads it only.
std::string damage_of(const std::filesystem::path& file) {
    try {
        SQLite::Database check(file.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs);
        // Closing would copy the write-ahead log into the file.
        sqlite3_db_config(check.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // The 1 stops the check at the first problem, so one row is enough: "ok", or a description
        // of what is wrong.
        SQLite::Statement verdict(check, "PRAGMA quick_check(1)");
        verdict.executeStep();
        std::string first = verdict.getColumn(0).getString();
        std::ranges::replace(first, '\n', ' ');
        return first == "ok" ? "" : first;
    } catch (const SQLite::Exception& error) {
        // Only these two codes say that the content is bad. Others, such as a lock that outlasts
        // the timeout, go up as they are, since the advice to restore a backup would not fit them.
        const int code = error.getErrorCode();
        if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) throw;
        return error.what();
    }
}

// Before anything is written: a store served while damaged loses more with every write, and an
// empty one would be taken for a new store, every account gone.
void check_whole(const std::filesystem::path& file) {
    std::error_code unreadable;  // missing: made anew; else the open says why
    const std::uintmax_t size = std::filesystem::file_size(file, unreadable);
    if (unreadable) return;
    // SQLite takes a file of zero bytes for a valid empty database, so the check below would find
    // nothing wrong with it.
    if (size == 0) refuse_damaged(file, "it is empty");
    // A refusal takes away the log and index that the check made, and leaves those from before.
    std::vector<std::filesystem::path> made;
    // Looked up before damage_of opens the file, which can create both. If only "-wal" exists by
    // then, `made` holds just "-shm", and a refusal leaves the log, which may hold commits that
    // are not yet in the file.
    for (const char* companion : {"-wal", "-shm"}) {
        if (auto path = file.string() + companion; !std::filesystem::exists(path)) {
            made.emplace_back(std::move(path));
        }
    }
    const std::string damage = damage_of(file);
    if (damage.empty()) return;
    // With an error code, remove does not throw, so a file that cannot be removed does not hide
    // the refusal.
    for (const std::filesystem::path& path : made) std::filesystem::remove(path, unreadable);
    refuse_damaged(file, damage);
}

// Runs while connection_ is being initialized, so the check is over before the open that could
// create the file.
std::string checked(const std::filesystem::path& file) {
    if (file.empty()) return ":memory:";
    check_whole(file);
    return file.string();
}

}  // namespace

// The file's user_version counts the entries already applied. With 8 entries, a file at version 6
// runs kUpgrades[6] and kUpgrades[7] and ends at 8, while a new file starts at 0 and runs them
// all.
Database::Database(const std::filesystem::path& file, std::size_t version_wanted)
    : connection_(checked(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
    // SQLite keeps foreign_keys per connection and ignores a change to it inside a transaction, so
    // it is set ahead of the upgrades; without it no ON DELETE CASCADE would act. FULL syncs the
    // write-ahead log at each commit, so that a committed change outlasts a power cut.
    connection_.exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "PRAGMA foreign_keys = ON");
    // Must come before the loop, because one of the upgrades calls fold() on the stored names.
    add_folding(connection_);
    auto version = static_cast<std::size_t>(number("PRAGMA user_version"));
    if (version > kUpgrades.size()) {
        throw std::runtime_error("the database was written by a newer version of the service");
    }
    for (; version < std::min(version_wanted, kUpgrades.size()); ++version) {
        // An entry and its new version number are committed together. If kUpgrades[4] fails
        // halfway, both roll back, and the next start finds version 4 and runs that entry again
        // from its beginning.
        auto upgrade = transaction();
        connection_.exec(kUpgrades[version]);
        connection_.exec("PRAGMA user_version = " + std::to_string(version + 1));
        upgrade.commit();
    }
}

Database::Rows::Rows(SQLite::Statement& cached, bool& busy) : statement_(&cached), busy_(&busy) {
    busy = true;
}

// statement_ is declared before own_ and so is initialized first, while `own` still holds the
// pointer. In the other order it would be null.
Database::Rows::Rows(std::unique_ptr<SQLite::Statement> own)
    : statement_(own.get()), own_(std::move(own)) {}

// Empties the source, whose destructor would otherwise reset the statement and clear the flag
// while the new Rows still uses it.
Database::Rows::Rows(Rows&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)),
      busy_(std::exchange(other.busy_, nullptr)),
      own_(std::move(other.own_)) {}

Database::Rows::~Rows() {
    // Null after a move, and for a Rows with a statement of its own, which own_ destroys.
    if (!busy_) return;
    // tryReset returns an error code where reset would throw, which a destructor must not. Left
    // without a reset, a half-read SELECT would keep its read transaction open.
    statement_->tryReset();
    // A reset keeps the bound values, so a parameter that the next call left unbound would take an
    // old one.
    statement_->clearBindings();
    *busy_ = false;
}

// Statements are cached by their text, so equal SQL in different places shares one. When a loop
// over rows reaches the same SQL again, the inner call gets a statement of its own, since the
// shared one takes no new values while it is being stepped through.
Database::Rows Database::prepare(const char* sql) {
    auto found = cache_.find(std::string_view(sql));
    if (found == cache_.end()) {
        found = cache_.emplace(sql, std::make_unique<Cached>(SQLite::Statement(connection_, sql)))
                    .first;
    }
    Cached& cached = *found->second;
    if (cached.busy) return Rows(std::make_unique<SQLite::Statement>(connection_, sql));
    return Rows(cached.statement, cached.busy);
}

// inner_ begins the transaction before the flag is set. SQLite refuses to begin one inside
// another, and that throw leaves the flag and queue of the outer one as they were.
Database::Transaction::Transaction(Database& database)
    : database_(database), inner_(database.connection_) {
    database_.in_transaction_ = true;
}

// This body runs before inner_ is destroyed, and it is inner_ that rolls back what was not
// committed.
Database::Transaction::~Transaction() {
    database_.in_transaction_ = false;
    database_.after_commit_.clear();  // empty unless it rolls back
}

void Database::Transaction::commit() {
    // If this throws, no callback runs, and the destructor drops the queue.
    inner_.commit();
    database_.in_transaction_ = false;
    // The flag is down and the queue moved out before the first callback, so one that calls
    // after_commit itself has its work run at once, not added to the list being walked.
    for (const auto& then : std::exchange(database_.after_commit_, {})) then();
}

void Database::after_commit(std::function<void()> then) {
    if (in_transaction_) {
        after_commit_.push_back(std::move(then));
    } else {
        then();
    }
}

}  // namespace tresk::service
