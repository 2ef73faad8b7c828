/*
 * Keeps the offline wins and losses in one preference string, with a tagged count on each line.
 * Adding a result writes the whole string back with one count raised, or with a new line that
 * starts at 1.
 */
#include "core/GameStats.h"

#include <algorithm>
#include <limits>

#include "core/Common.h"
#include "core/PrefKeys.h"
#include "platform/DebugLog.h"
#include "platform/Preferences.h"

namespace tresk {
namespace {

using Field = std::optional<std::string_view>;

std::string wins_tag(std::string_view name) {
    return std::string(name) + "_Wins";
}

std::string losses_tag(std::string_view name) {
    return std::string(name) + "_Losses";
}

// Line by line, so that a line that lost a tag cannot swallow the records after it.
Field find_count(std::string_view stats, std::string_view tag) {
    for (const std::string_view line : Common::split(stats, '\n')) {
        if (const Field field = Common::find_field(line, tag)) return field;
    }
    return std::nullopt;
}

// A damaged or negative count reads as 0. The cap keeps the + 1 in add_one from overflowing: the
// largest int is read as one less and written back unchanged.
int read_count(Field field) {
    constexpr int kRoomForOneMore = std::numeric_limits<int>::max() - 1;
    return std::clamp(Common::parse_int(field.value_or("")).value_or(0), 0, kRoomForOneMore);
}

void add_one(Preferences& prefs, const std::string& tag, DebugLog* log) {
    std::string stats = prefs.get_string(pref::kGameStats);
    if (const Field field = find_count(stats, tag)) {
        if (log) log->write("Tring to turn this into an int: " + std::string(*field));
        // `field` is a view into `stats`, so the pointer difference is its offset, and only the
        // count itself is replaced.
        stats.replace(field->data() - stats.data(), field->size(),
                      std::to_string(read_count(field) + 1));
    } else {
        // find_count searches line by line, so a new record needs a line of its own.
        if (!stats.empty() && !stats.ends_with('\n')) stats += '\n';
        stats += Common::tagged(tag, 1) + '\n';
    }
    prefs.set_string(pref::kGameStats, std::move(stats));
}

}  // namespace

WinsAndLosses offline_record(const Preferences& prefs, std::string_view name) {
    // Has to outlive the views that find_count returns into it.
    const std::string stats = prefs.get_string(pref::kGameStats);
    return {read_count(find_count(stats, wins_tag(name))),
            read_count(find_count(stats, losses_tag(name)))};
}

void save_win(Preferences& prefs, std::string_view winner) {
    add_one(prefs, wins_tag(winner), nullptr);
}

void save_losses(Preferences& prefs, std::string_view loser, DebugLog* log) {
    add_one(prefs, losses_tag(loser), log);
}

}  // namespace tresk
