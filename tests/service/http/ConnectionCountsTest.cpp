// The shares of an IPv6 sender's wider networks, which loopback cannot show.

#include "service/http/ConnectionCounts.h"

#include <gmock/gmock.h>

namespace tresk::service {
namespace {

Networks in_one_slash48(int slash56, int slash64) {
    const std::string prefix = "2001:db8:0:" + std::to_string(slash56);
    return {prefix + std::to_string(slash64) + "::/64", prefix + "00::/56", "2001:db8::/48"};
}

TEST(ConnectionCountsTest, WiderNetworksHoldTwiceTheShareOfTheOnesWithinAndMakeRoomFirst) {
    ConnectionCounts counts(12, 2);
    std::vector<int> places(12);  // stand for connections
    std::size_t used = 0;
    // How many of three connections from this /64 come in.
    const auto admitted = [&](const Networks& sender) {
        int admitted = 0;
        for (int i = 0; i < 3 && counts.admit(sender); ++i, ++admitted) {
            counts.add(&places.at(used++), -1, sender);
        }
        return admitted;
    };
    EXPECT_EQ(admitted(in_one_slash48(1, 1)), 2);
    EXPECT_EQ(admitted(in_one_slash48(1, 2)), 2);
    EXPECT_EQ(admitted(in_one_slash48(1, 3)), 0) << "the /56 holds its 4";
    EXPECT_EQ(admitted(in_one_slash48(2, 1)), 2);
    EXPECT_EQ(admitted(in_one_slash48(2, 2)), 2);
    EXPECT_EQ(admitted(in_one_slash48(3, 1)), 0) << "the /48 holds its 8";
    EXPECT_EQ(admitted({"192.0.2.1"}), 2);
    EXPECT_EQ(admitted({"192.0.2.2"}), 2);

    // All 12 are taken. The /48 holds the most, and gives up its oldest idle connection first,
    // but not one that is busy.
    counts.busy(&places[0]);
    EXPECT_TRUE(counts.admit({"192.0.2.3"}));
    counts.remove(&places[1]);  // as the server does once it has closed it
    counts.add(&places[1], -1, {"192.0.2.3"});
    EXPECT_TRUE(counts.admit({}));
    counts.remove(&places[2]);
    EXPECT_TRUE(counts.admit(in_one_slash48(3, 1)));
}

}  // namespace
}  // namespace tresk::service
