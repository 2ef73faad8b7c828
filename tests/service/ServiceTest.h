/*
 * Gives the service tests a rig with three signed-up users and a clock that stands still until a
 * test moves it. Requests go through call(), and status() reads the `error` number from the
 * answer.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/Common.h"
#include "rig/ServiceRig.h"

namespace tresk::service {

using namespace std::chrono_literals;
using Common::get_xml_data;
using Common::get_xml_int;
using Common::tagged;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// One field of every record of a list, read as the app reads it.
inline std::vector<int> column(const std::string& list, std::string_view tag) {
    std::vector<int> values;
    for (const std::string& record : Common::split_records(list)) {
        // Records without the tag are left out, so the result can be shorter than the list.
        if (Common::find_field(record, tag)) values.push_back(get_xml_int(record, tag));
    }
    return values;
}

class ServiceTest : public testing::Test {
  protected:
    std::string call(std::string_view endpoint, const std::string& fields) {
        return rig.call(endpoint, fields);
    }
    int status(std::string_view endpoint, const std::string& fields) {
        return get_xml_int(call(endpoint, fields), "error");
    }
    std::string info(const TestUser& user) {
        return call("get_user_info.php", "<v>11</v>" + user.u() + "<s>1</s>");
    }
    void pass(Time span) {
        // The clock moves first, so the single tick sees the whole span as one step.
        elapsed += span;
        rig.service.tick();
    }

    // The order counts: the rig's clock reads `elapsed`, and the users need the rig. SocialTest
    // expects Bob's id to be 12, which depends on signing up in this order.
    Time elapsed{};
    ServiceRig rig{[this] { return elapsed; }};
    const TestUser ann = rig.sign_up("Ann");
    const TestUser bob = rig.sign_up("Bob");
    const TestUser cy = rig.sign_up("Cy");
};

}  // namespace tresk::service
