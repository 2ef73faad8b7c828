// The order in which senders' jobs are taken, and their bounds.

#include "service/http/Workers.h"

#include <gmock/gmock.h>

#include <future>

namespace tresk::service {
namespace {

TEST(WorkersTest, SendersTakeTurnsWithinTheirBounds) {
    std::promise<void> release;
    std::promise<void> started;
    std::vector<std::string> done;  // only the one worker touches it
    {
        Workers workers(1, 5, 2);
        const auto offer = [&](const std::string& sender, const std::string& name) {
            return workers.offer(
                sender, [] {}, [&, name](bool) { done.push_back(name); });
        };
        ASSERT_TRUE(workers.offer(
            "a", [] {},
            [&](bool) {
                started.set_value();
                release.get_future().wait();
            }));
        started.get_future().wait();
        const struct {
            const char* sender;
            const char* name;
            bool taken;
        } offers[] = {{"a", "a1", true}, {"a", "a2", true}, {"a", "a3", false},  // its share
                      {"b", "b1", true}, {"b", "b2", true}, {"c", "c1", true},
                      {"d", "d1", false}};  // all waiting jobs
        for (const auto& [sender, name, taken] : offers) {
            EXPECT_EQ(offer(sender, name), taken) << name;
        }
        release.set_value();
    }
    EXPECT_THAT(done, testing::ElementsAre("a1", "b1", "c1", "a2", "b2"));
}

}  // namespace
}  // namespace tresk::service
