// The order in which senders' jobs are taken, and their bounds.

#include "service/http/Workers.h"

#include <gmock/gmock.h>

#include <future>

namespace tresk::service {
namespace {

// Keeps the one worker busy with a job of the sender's until `release`.
void hold(Workers& workers, const Networks& sender, std::shared_future<void> release) {
    // The job refers to this local promise, so it may use it only before the wait below ends. It
    // copies the release future, which it needs long after this function has returned.
    std::promise<void> started;
    ASSERT_TRUE(workers.offer(
        sender, [] {},
        [&started, release](bool) {
            started.set_value();
            release.wait();
        }));
    // Once the job has started it no longer waits in the queue, so everything offered later queues
    // behind a busy worker and the places can be counted exactly.
    started.get_future().wait();
}

TEST(WorkersTest, SendersTakeTurnsWithinTheirBounds) {
    std::promise<void> release;
    std::vector<std::string> done;  // only the one worker touches it
    {
        // One worker, five waiting jobs in all and two for each sender. The job that holds the
        // worker does not count: "a" still gets two more in.
        Workers workers(1, 5, 2);
        const auto offer = [&](const std::string& sender, const std::string& name) {
            return workers.offer(
                {sender}, [] {}, [&, name](bool) { done.push_back(name); });
        };
        hold(workers, {"a"}, release.get_future());
        const struct {
            const char* sender;
            const char* name;
            bool taken;
        } offers[] = {{"a", "a1", true}, {"a", "a2", true}, {"a", "a3", false},  // its share
                      {"b", "b1", true}, {"b", "b2", true}, {"c", "c1", true}};
        for (const auto& [sender, name, taken] : offers) {
            EXPECT_EQ(offer(sender, name), taken) << name;
        }
        // The worker runs what is queued before the end of this block destroys it, so the list is
        // complete when it is read below.
        release.set_value();
    }
    // Each round takes one job from each sender that has any: a1, b1, c1, then a2 and b2, as "c"
    // has no more.
    EXPECT_THAT(done, testing::ElementsAre("a1", "b1", "c1", "a2", "b2"));
}

TEST(WorkersTest, AFullQueueDropsTheNewestJobOfTheBusiestSenderForOneThatStillHoldsFewer) {
    std::promise<void> release;
    std::vector<std::string> done;
    {
        // Four places in all and three for each sender, so a single sender cannot fill the queue
        // alone.
        Workers workers(1, 4, 3);
        hold(workers, {"a"}, release.get_future());
        const auto offer = [&](const std::string& sender, const std::string& name) {
            return workers.offer(
                {sender}, [] {}, [&, name](bool) { done.push_back(name); });
        };
        // A newcomer gets a place only if it would then hold fewer jobs than the busiest sender
        // holds now. For c1 that is 1 against 3, for d1 1 against 2; b2 fails with 2 against 2 and
        // e1 with 1 against 1.
        const struct {
            const char* sender;
            const char* name;
            bool taken;
        } offers[] = {
            {"a", "a1", true},  {"a", "a2", true},
            {"a", "a3", true},  {"b", "b1", true},  // the last place
            {"c", "c1", true},                      // in the place of a3
            {"b", "b2", false},  // b would then hold more than a, which could then drop b2
            {"d", "d1", true},   // of a2
            {"e", "e1", false},  // each holds one
        };
        for (const auto& [sender, name, taken] : offers) {
            EXPECT_EQ(offer(sender, name), taken) << name;
        }
        // A dropped job is still called, and before the worker is released, so its owner learns of
        // it at once. A job refused on offer is not called: b2 and e1 never appear.
        EXPECT_THAT(done, testing::ElementsAre("a3", "a2")) << "dropped at once";
        release.set_value();
    }
    EXPECT_THAT(done, testing::ElementsAre("a3", "a2", "a1", "b1", "c1", "d1"));
}

TEST(WorkersTest, AnIpv6SenderMakesRoomOnlyWithFewerWaitingInItsWidestNetwork) {
    std::promise<void> release;
    // Counts the jobs that are called with true, which means they were dropped instead of run.
    int dropped = 0;
    // Each sender may have eight waiting but the queue holds six, so only the rule for making room
    // is tested here.
    Workers workers(1, 6, 8);
    hold(workers, {"other"}, release.get_future());
    const auto offer = [&](const Networks& sender) {
        return workers.offer(
            sender, [] {}, [&](bool cancelled) { dropped += cancelled; });
    };
    // Fills the queue with three jobs from each of two senders. The networks of an IPv6 sender are
    // listed from the narrowest to the widest.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(offer({"192.0.2.1"}));
        ASSERT_TRUE(offer({"2001:db8:0:1::/64", "2001:db8::/56", "2001:db8::/48"}));
    }
    // This /64 has nothing waiting and would win a place if it were judged alone, but its /48
    // already has three, no fewer than the busiest.
    EXPECT_FALSE(offer({"2001:db8:0:2::/64", "2001:db8::/56", "2001:db8::/48"}))
        << "its /48 has as many waiting as the busiest";
    EXPECT_EQ(dropped, 0);
    release.set_value();
}

TEST(WorkersTest, AnIpv6SendersWiderNetworksHaveTwiceTheShareOfTheOnesWithin) {
    std::promise<void> release;
    // With room for a hundred, only the shares can refuse a job: 2 for a /64, 4 for a /56 and 8
    // for the /48.
    Workers workers(1, 100, 2);
    hold(workers, {"other"}, release.get_future());
    // How many jobs of this /64 are taken, of three offered.
    const auto taken = [&](const char* subnet, const char* network56) {
        int taken = 0;
        for (int i = 0; i < 3; ++i) {
            taken += workers.offer(
                {subnet, network56, "2001:db8::/48"}, [] {}, [](bool) {});
        }
        return taken;
    };
    EXPECT_EQ(taken("2001:db8:0:1::/64", "2001:db8::/56"), 2);
    EXPECT_EQ(taken("2001:db8:0:2::/64", "2001:db8::/56"), 2);
    EXPECT_EQ(taken("2001:db8:0:3::/64", "2001:db8::/56"), 0) << "the /56 has had its 4";
    // A new /56 starts with its own 4, and these two subnets use them up. That brings the /48 to
    // 8, so the last /56 gets nothing although it is unused itself.
    EXPECT_EQ(taken("2001:db8:0:100::/64", "2001:db8:0:100::/56"), 2);
    EXPECT_EQ(taken("2001:db8:0:101::/64", "2001:db8:0:100::/56"), 2);
    EXPECT_EQ(taken("2001:db8:0:200::/64", "2001:db8:0:200::/56"), 0) << "the /48 has had its 8";
    release.set_value();
}

}  // namespace
}  // namespace tresk::service
