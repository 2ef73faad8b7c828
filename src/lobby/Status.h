#pragma once

// The statuses in the answers to the lobby's requests.
namespace tresk::status {

constexpr int kMissing = -1;  // whatever answered was not the service
constexpr int kOk = 0;
constexpr int kRefused = 1;
constexpr int kBadEmail = 2;   // sign-up
constexpr int kTableFull = 2;  // joining by code
constexpr int kAppTooOld = 3;
constexpr int kMaintenance = 4;
constexpr int kSessionEnded = 4;  // entering a public table, or listing the tables
constexpr int kServerError = 9;

constexpr bool is_failure(int status) {
    return status == kRefused || status == kServerError || status == kMissing;
}

}  // namespace tresk::status
