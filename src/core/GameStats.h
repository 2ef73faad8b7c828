#pragma once

#include <string_view>

namespace tresk {

class DebugLog;
class Preferences;

// The offline records are kept by roster name, and under this one for the user.
constexpr std::string_view kUserRecordName = "Player";

struct WinsAndLosses {
    int wins = 0;
    int losses = 0;

    bool operator==(const WinsAndLosses&) const = default;
};

// A count that is absent or damaged is 0.
WinsAndLosses offline_record(const Preferences& prefs, std::string_view name);
void save_win(Preferences& prefs, std::string_view winner);
void save_losses(Preferences& prefs, std::string_view loser, DebugLog* log = nullptr);

}  // namespace tresk
