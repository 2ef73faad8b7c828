#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "service/Call.h"

namespace tresk::service {

class Database;
class Notices;
class Players;

// What "send_search.php" asks of the database, with the folded text as ?1 and the number of
// results as ?2: names that begin with the text, in capitals or not, in the order of their index,
// so that no more rows are read among a million users than among a thousand. The name itself
// comes first.
inline constexpr const char* kSearchSql =
    "SELECT * FROM users WHERE folded_name >= ?1 AND folded_name < ?1 || x'ff'"
    " ORDER BY folded_name, rating DESC, id LIMIT ?2";
inline constexpr int kSearchResults = 25;
// The blocks among users whose ids are the JSON array ?1, as (user_id, other_id).
inline constexpr const char* kBlocksAmongSql =
    "SELECT user_id, other_id FROM relations WHERE kind = 'blocked'"
    " AND user_id IN (SELECT value FROM json_each(?1))"
    " AND other_id IN (SELECT value FROM json_each(?1))";

// Friends, blocked users and the search. Both relations are one-sided.
class Social {
  public:
    Social(Database& database, const Players& players, Notices& notices)
        : database_(database), players_(players), notices_(notices) {}

    bool has_blocked(int user_id, int other_id) const;
    // Who has blocked whom among these users, read at once: (user, blocked user).
    using Blocks = std::set<std::pair<int, int>>;
    Blocks blocks_among(const std::vector<int>& user_ids) const;
    // Grows with every block made or lifted, so that a copy of blocks can tell that it is old.
    long block_changes() const { return block_changes_; }

    std::string get_friends(const Call& call);
    std::string get_blocked(const Call& call);
    std::string send_search(const Call& call);
    std::string send_add_friend(const Call& call);
    std::string send_block_user(const Call& call);
    std::string send_remove_friend(const Call& call);
    std::string send_remove_block(const Call& call);

  private:
    std::string list(int user_id, const char* kind) const;
    bool is_somebody_else(int user_id, int other_id) const;
    // False when the relation was there already.
    bool add(int user_id, const char* kind, int other_id);
    std::string remove(int user_id, const char* kind, int other_id);

    Database& database_;
    const Players& players_;
    Notices& notices_;
    long block_changes_ = 0;
};

}  // namespace tresk::service
