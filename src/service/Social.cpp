/*
 * Answers the app's requests about friends, blocked users and the search for players. Both kinds
 * of relation are rows of one table, told apart by a word, so the public methods mostly check the
 * ids and share list, add and remove. Changes to blocks are also counted in block_changes_.
 */
#include "service/Social.h"

#include "core/TextRules.h"
#include "service/Database.h"
#include "service/Notices.h"
#include "service/Players.h"
#include "service/UserText.h"

namespace tresk::service {
namespace {

// These words are stored in the relations table. Changing one would cut off the rows that already
// have it.
constexpr const char* kFriend = "friend";
constexpr const char* kBlocked = "blocked";

}  // namespace

bool Social::has_blocked(int user_id, int other_id) const {
    // A block has a direction: that 3 has blocked 7 does not mean that 7 has blocked 3.
    return database_.number(
        "SELECT 1 FROM relations WHERE user_id = ? AND kind = ? AND other_id = ?", user_id,
        kBlocked, other_id);
}

Social::Blocks Social::blocks_among(const std::vector<int>& user_ids) const {
    std::string ids;
    // Makes one JSON list, such as "[3,7]", so that a single parameter carries any number of ids.
    // No ids give "[]".
    for (const int user_id : user_ids) ids += (ids.empty() ? "" : ",") + std::to_string(user_id);
    auto rows = database_.query(kBlocksAmongSql, "[" + ids + "]");
    Blocks blocks;
    while (rows.executeStep()) {
        blocks.emplace(rows.getColumn(0).getInt(), rows.getColumn(1).getInt());
    }
    return blocks;
}

std::string Social::get_friends(const Call& call) {
    return list(call.user_id, kFriend);
}

std::string Social::get_blocked(const Call& call) {
    return list(call.user_id, kBlocked);
}

std::string Social::send_search(const Call& call) {
    const std::string wanted = clean_name(call.text("q"));
    if (wanted.empty()) return status_field(Status::Failed);
    const auto found = read_players(database_.query(kSearchSql, folded(wanted), kSearchResults));
    return status_field(Status::Ok) + players_.list(found);
}

std::string Social::send_add_friend(const Call& call) {
    const int friend_id = call.number("friend_id");
    if (!is_somebody_else(call.user_id, friend_id)) return status_field(Status::Failed);
    // Binds the friend's row and the notice together: if the notice throws, the commit is not
    // reached.
    auto change = database_.transaction();
    // add comes first, so the friend is stored even if that user has blocked the caller. Only the
    // notice is left out, and the answer is Ok either way, which does not give the block away.
    if (add(call.user_id, kFriend, friend_id) && !has_blocked(friend_id, call.user_id)) {
        notices_.tell_of_new_friend(friend_id, players_.find(call.user_id).value());
    }
    change.commit();
    return status_field(Status::Ok);
}

std::string Social::send_block_user(const Call& call) {
    const int block_id = call.number("block_id");
    if (!is_somebody_else(call.user_id, block_id)) return status_field(Status::Failed);
    add(call.user_id, kBlocked, block_id);
    ++block_changes_;
    return status_field(Status::Ok);
}

std::string Social::send_remove_friend(const Call& call) {
    return remove(call.user_id, kFriend, call.number("friend_id"));
}

std::string Social::send_remove_block(const Call& call) {
    // Counted even if remove refuses the id or finds no row, so a new count means that blocks may
    // have changed, not that they did.
    ++block_changes_;
    return remove(call.user_id, kBlocked, call.number("block_id"));
}

std::string Social::list(int user_id, const char* kind) const {
    const auto others = read_players(
        database_.query("SELECT users.* FROM relations JOIN users ON id = other_id"
                        " WHERE user_id = ? AND kind = ? ORDER BY name COLLATE NOCASE, id",
                        user_id, kind));
    return status_field(Status::Ok) + players_.list(others);
}

bool Social::is_somebody_else(int user_id, int other_id) const {
    return other_id != user_id && players_.has_account(other_id);
}

bool Social::add(int user_id, const char* kind, int other_id) {
    // Names no columns, so the values must follow the table's own order.
    return database_.run("INSERT OR IGNORE INTO relations VALUES (?, ?, ?)", user_id, kind,
                         other_id);
}

std::string Social::remove(int user_id, const char* kind, int other_id) {
    // Unlike adding, this does not ask whether the account exists. Removing what is not there is
    // Ok too, so a repeated request does no harm.
    if (other_id <= 0) return status_field(Status::Failed);
    database_.run("DELETE FROM relations WHERE user_id = ? AND kind = ? AND other_id = ?", user_id,
                  kind, other_id);
    return status_field(Status::Ok);
}

}  // namespace tresk::service
