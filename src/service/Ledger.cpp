/*
 * Queues what games report and writes it to the statistics later. The callbacks from game_records
 * add numbered records through note; save writes them and keeps those that fail for its next call.
 */
#include "service/Ledger.h"

#include <algorithm>
#include <exception>

#include "core/Roster.h"
#include "service/Statistics.h"

namespace tresk::service {

// Starts from the best hand already stored for today, so that a restart does not announce a lesser
// one as the best.
Ledger::Ledger(Statistics& statistics)
    : statistics_(statistics),
      best_meld_day_(statistics.today()),
      best_meld_points_(statistics.todays_best_hand().points) {}

GameRecords Ledger::game_records() {
    const auto note_result = [this](const GameResult& result) {
        std::vector<int> users;
        for (const GameResult::Seat& seat : result.seats) users.push_back(seat.user_id);
        // Captures a copy of the result, because the write runs only at save.
        note(std::move(users), [this, result] { statistics_.record_result(result); });
    };
    const auto note_abandonment = [this](int user_id) {
        note({user_id}, [this, user_id] { statistics_.record_abandonment(user_id); });
    };
    return {.finished = note_result,
            .abandoned = note_abandonment,
            .melded = [this](const MeldShown& meld) { return note_meld(meld); },
            .robot_name = [](int robot_id) { return std::string(robot_name(robot_id)); }};
}

void Ledger::save() {
    std::exception_ptr failure;
    // One failure does not stop the records after it. The first exception is thrown again at the
    // end, once each record has been tried.
    std::erase_if(unsaved_, [&](const Record& record) {
        try {
            record.write();
            return true;
        } catch (const std::exception&) {
            if (!failure) failure = std::current_exception();
            return false;
        }
    });
    if (failure) std::rethrow_exception(failure);
}

bool Ledger::saved_since(Mark mark) const {
    // Numbers only rise, so the last record has the highest. With 3 and 4 unsaved, mark 5 gives
    // true and mark 4 false.
    return unsaved_.empty() || unsaved_.back().number < mark;
}

bool Ledger::holds_back(int user_id) const {
    return std::ranges::any_of(unsaved_, [user_id](const Record& record) {
        return std::ranges::count(record.users, user_id) > 0;
    });
}

void Ledger::note(std::vector<int> users, std::function<void()> write) {
    unsaved_.push_back({.number = noted_++, .users = std::move(users), .write = std::move(write)});
}

bool Ledger::note_meld(const MeldShown& meld) {
    note({meld.user_id}, [this, meld] { statistics_.record_meld(meld); });
    if (const int today = statistics_.today(); today != best_meld_day_) {
        best_meld_day_ = today;
        best_meld_points_ = 0;
    }
    // A tie is no new best: after 120 points, 120 gives false and 130 true.
    if (meld.points <= best_meld_points_) return false;
    best_meld_points_ = meld.points;
    return true;
}

}  // namespace tresk::service
