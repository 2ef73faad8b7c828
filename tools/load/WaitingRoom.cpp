#include "load/WaitingRoom.h"

#include <SQLiteCpp/Statement.h>

#include <cstdio>
#include <stdexcept>

#include "core/Common.h"
#include "load/PerCall.h"
#include "rig/ServiceRig.h"
#include "service/Social.h"
#include "service/Subjects.h"

namespace tresk {
namespace {

constexpr int kFew = 3;
constexpr int kMany = 60;
constexpr int kRounds = 5, kCalls = 200;

service::Time no_time() {
    return {};
}

// Waiting users at the open single-deck table, each of whom has blocked all the others. The clock
// stands still, so nobody is passed over and no robots come.
class Blockers {
  public:
    explicit Blockers(int count) {
        std::string ids;
        for (int i = 0; i < count; ++i) {
            users_.push_back(rig_.sign_up("W" + std::to_string(i)));
            ids += (ids.empty() ? "" : ",") + std::to_string(users_.back().id);
        }
        ids_ = "[" + ids + "]";
        database().run(
            "INSERT INTO relations SELECT one.id, 'blocked', other.id FROM users one, users other"
            " WHERE one.id <> other.id");
        for (const TestUser& user : users_) {
            rig_.call("enter_table.php", kVersionField + "<tb_id>3</tb_id>" + user.user_id());
        }
        check_in_ = signed_target(
            rig_.settings.salt, "waiting_check_in.php",
            "<t>3</t>" + users_.front().u() + Common::tagged("sk", users_.front().key));
        if (Common::get_xml_int(rig_.get(check_in_).body, "s") != 1) {
            throw std::runtime_error("the first user is not waiting");
        }
    }

    Microseconds check_in() {
        return per_call(kRounds, kCalls, [&] { rig_.get(check_in_); });
    }
    double statements_per_check_in() {
        const long before = database().statements();
        rig_.get(check_in_);
        return static_cast<double>(database().statements() - before);
    }
    Microseconds bare_blocks() {
        auto query = database().query(service::kBlocksAmongSql, ids_);
        return per_call(kRounds, kCalls, [&] {
            while (query.executeStep()) {
            }
            query.reset();
        });
    }

  private:
    service::Database& database() { return rig_.service.subjects().database; }

    ServiceRig rig_{no_time};
    std::vector<TestUser> users_;
    std::string ids_;
    std::string check_in_;
};

}  // namespace

void measure_waiting_room() {
    Blockers few(kFew);
    Blockers many(kMany);
    const Microseconds one = few.check_in();
    const Microseconds other = many.check_in();
    std::printf(
        "A waiting check-in without the network, among %d who block each other: %.1f us, SQL"
        " statements made: %.0f; among %d: %.1f us, statements: %.0f; ratio %.2f. After somebody "
        "comes,"
        " goes or blocks, the next one reads the blocks again: SQLite alone reads those among the"
        " %d in %.1f us\n",
        kFew, one.count(), few.statements_per_check_in(), kMany, other.count(),
        many.statements_per_check_in(), other / one, kMany, many.bare_blocks().count());
}

}  // namespace tresk
