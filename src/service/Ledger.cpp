#include "service/Ledger.h"

#include "core/Roster.h"
#include "service/Statistics.h"

namespace tresk::service {

Ledger::Ledger(Statistics& statistics)
    : statistics_(statistics),
      best_meld_day_(statistics.today()),
      best_meld_points_(statistics.todays_best_hand().points) {}

GameRecords Ledger::game_records() {
    const auto note_result = [this](const GameResult& result) {
        unsaved_.push_back([this, result] { statistics_.record_result(result); });
    };
    const auto note_abandonment = [this](int user_id) {
        unsaved_.push_back([this, user_id] { statistics_.record_abandonment(user_id); });
    };
    return {.finished = note_result,
            .abandoned = note_abandonment,
            .melded = [this](const MeldShown& meld) { return note_meld(meld); },
            .robot_name = [](int robot_id) { return std::string(robot_name(robot_id)); }};
}

void Ledger::save() {
    for (; !unsaved_.empty(); unsaved_.pop_front()) unsaved_.front()();
}

bool Ledger::note_meld(const MeldShown& meld) {
    unsaved_.push_back([this, meld] { statistics_.record_meld(meld); });
    if (const int today = statistics_.today(); today != best_meld_day_) {
        best_meld_day_ = today;
        best_meld_points_ = 0;
    }
    if (meld.points <= best_meld_points_) return false;
    best_meld_points_ = meld.points;
    return true;
}

}  // namespace tresk::service
