#pragma once

#include <string>
#include <string_view>

#include "core/Common.h"
#include "service/Request.h"

namespace tresk::service {

// A request of the app whose envelope has been opened.
struct Call {
    std::string fields;  // tagged text
    std::string peer;
    Networks networks;  // `peer` first
    int user_id = 0;    // an existing account, when the endpoint names one

    int number(std::string_view tag) const;  // -1 when it is missing
    std::string text(std::string_view tag) const;
};

// The app knows these numbers; what 1, 2 and 4 mean depends on the endpoint.
enum class Status {
    Ok = 0,
    Refused = 1,
    BadAddress = 2,
    TableFull = 2,
    AppTooOld = 3,
    LoggedOut = 4,
    NoSuchCode = 5,
    Failed = 9,
};

using Common::tagged;
std::string status_field(Status status, std::string_view tag = "error");

// Appends to a "|"-separated list.
void add_record(std::string& list, std::string_view record);

}  // namespace tresk::service
