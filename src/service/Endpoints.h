#pragma once

#include <string>
#include <string_view>

#include "service/Call.h"
#include "service/Service.h"

namespace tresk::service {

// How a request says who sends it.
struct Sender {
    std::string_view id_tag;  // empty: it does not
    bool has_key = false;
    bool writes = false;  // paced per account, so that nobody holds up the disk for the others
};

// The status for a sender whom we do not know. It must be one that the app takes for a failure.
struct Refusal {
    Status status = Status::Failed;
    std::string_view tag = "error";
};

// A signed endpoint other than those of a running game.
struct Endpoint {
    std::string_view name;
    std::string (*handler)(Subjects&, const Call&);
    Sender sender;
    std::string_view version_tag;  // empty: the request carries no version
    Refusal refusal;
    Effort effort = Effort::Disk;

    // Checks the version and the sender, then runs the handler.
    std::string answer(Subjects& subjects, Call call) const;
};

const Endpoint* find_endpoint(std::string_view name);

}  // namespace tresk::service
