#include "service/RateLimit.h"

#include <gmock/gmock.h>

namespace tresk::service {
namespace {

using namespace std::chrono_literals;

Networks in_one_slash48(int slash56, int slash64) {
    const std::string prefix = "2001:db8:0:" + std::to_string(slash56);
    return {prefix + std::to_string(slash64) + "::/64", prefix + "00::/56", "2001:db8::/48"};
}

// A neighbour who fills the shared /48 leaves the victim's own networks their tries.
TEST(NetworkRateLimitTest, ARefusalAtAWiderNetworkSpendsNothingWithinIt) {
    NetworkRateLimit limit(2, 1h);  // 2 an hour from a /64, 4 from a /56, 8 from a /48
    Time now{};
    const std::pair<int, int> neighbours[]{{2, 1}, {2, 2}, {3, 1}, {3, 2}};
    for (const auto& [slash56, slash64] : neighbours) {
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(limit.take(in_one_slash48(slash56, slash64), now));
    }
    const Networks victim = in_one_slash48(1, 1);
    now += 30min;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(limit.take(victim, now)) << "the /48 is full";

    now += 30min;  // the /48's hour is over
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(limit.take(victim, now)) << i;
    EXPECT_FALSE(limit.take(victim, now));
}

}  // namespace
}  // namespace tresk::service
