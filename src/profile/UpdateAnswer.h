#pragma once

#include <optional>
#include <string_view>

#include "ui/ServiceClient.h"

namespace tresk {

// What to tell the user when a change of name, password or avatar was not made.
inline std::optional<std::string_view> update_failure(const Answer& answer) {
    constexpr int kDone = 0;
    constexpr int kAppTooOld = 3;
    constexpr int kMaintenance = 4;
    if (answer.failed) return kCheckConnection;
    switch (answer.status()) {
        case kDone:
            return std::nullopt;
        case kAppTooOld:
            return kPleaseUpdate;
        case kMaintenance:
            return kDownForMaintenance;
        default:
            return kSomethingWentWrong;
    }
}

}  // namespace tresk
