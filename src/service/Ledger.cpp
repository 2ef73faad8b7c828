#include "service/Ledger.h"

#include "core/Roster.h"
#include "service/Statistics.h"

namespace tresk::service {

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
    best_unsaved_meld_ = 0;
}

bool Ledger::note_meld(const MeldShown& meld) {
    unsaved_.push_back([this, meld] { statistics_.record_meld(meld); });
    if (meld.points <= best_unsaved_meld_) return false;
    best_unsaved_meld_ = meld.points;
    return meld.points > statistics_.todays_best_hand().points;
}

}  // namespace tresk::service
