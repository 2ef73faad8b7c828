// The shares of an IPv6 sender's wider networks, which loopback cannot show, and which connection
// makes room.

#include "service/http/ConnectionCounts.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace tresk::service {
namespace {

Networks in_one_slash48(int slash56, int slash64) {
    const std::string prefix = "2001:db8:0:" + std::to_string(slash56);
    return {prefix + std::to_string(slash64) + "::/64", prefix + "00::/56", "2001:db8::/48"};
}

// Connections that stand for the server's: each a socket whose other end sees it shut down.
class Places {
  public:
    Places() {
        for (auto& pair : pairs_) socketpair(AF_UNIX, SOCK_STREAM, 0, pair.data());
    }
    ~Places() {
        for (const auto& [ours, theirs] : pairs_) close(ours), close(theirs);
    }

    const void* connection(std::size_t i) const { return &pairs_.at(i); }
    int socket(std::size_t i) const { return pairs_.at(i)[0]; }
    bool is_shut(std::size_t i) const {
        char letter = 0;
        return recv(pairs_.at(i)[1], &letter, 1, MSG_DONTWAIT) == 0;
    }

  private:
    std::array<std::array<int, 2>, 13> pairs_{};
};

TEST(ConnectionCountsTest, WiderNetworksHoldTwiceTheShareOfTheOnesWithinAndMakeRoomFirst) {
    ConnectionCounts counts(12, 2);
    const Places places;
    std::size_t used = 0;
    const auto add = [&](const Networks& sender) {
        counts.add(places.connection(used), places.socket(used), sender);
        ++used;
    };
    // How many of three connections from this sender come in.
    const auto admitted = [&](const Networks& sender) {
        int admitted = 0;
        for (; admitted < 3 && counts.admit(sender); ++admitted) add(sender);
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
    ASSERT_EQ(used, 12u);

    // The /48 holds the most, and gives up its oldest idle connection, not a busy one.
    counts.busy(places.connection(0));
    counts.busy(places.connection(1));
    counts.idle(places.connection(1));  // its request was answered
    ASSERT_TRUE(counts.admit({"192.0.2.3"}));
    EXPECT_TRUE(places.is_shut(2));
    for (const std::size_t other : {0, 1, 3, 8}) EXPECT_FALSE(places.is_shut(other)) << other;
    add({"192.0.2.3"});
    counts.remove(places.connection(2));  // as the server does once it has closed it

    EXPECT_TRUE(counts.admit({}));  // a trusted proxy
    EXPECT_TRUE(places.is_shut(3));
}

TEST(ConnectionCountsTest, RoomComesFromTheNextBusiestWhenTheBusiestHasNoIdlePlace) {
    ConnectionCounts counts(6, 0);
    const Places places;
    const auto add = [&](std::size_t i, const char* sender) {
        counts.add(places.connection(i), places.socket(i), {sender});
    };
    for (const std::size_t i : {0, 1, 2, 3}) add(i, "192.0.2.1");
    for (const std::size_t i : {4, 5}) add(i, "192.0.2.2");
    ASSERT_TRUE(counts.admit({"192.0.2.3"}));
    ASSERT_TRUE(places.is_shut(0));
    add(6, "192.0.2.3");
    counts.idle(places.connection(0));  // a request read before the end was answered
    for (const std::size_t i : {1, 2, 3}) counts.busy(places.connection(i));

    EXPECT_TRUE(counts.admit({"192.0.2.4"}));
    EXPECT_TRUE(places.is_shut(4)) << "of the next busiest";
}

// What a closed connection held it gives back: its place among all, and its sender's rank.
TEST(ConnectionCountsTest, AClosedConnectionGivesBackItsPlaceAndItsSendersRank) {
    ConnectionCounts counts(4, 0);
    const Places places;
    const auto add = [&](std::size_t i, const Networks& sender) {
        counts.add(places.connection(i), places.socket(i), sender);
    };
    const Networks slash48 = in_one_slash48(1, 1);
    for (const std::size_t i : {0, 1, 2, 3}) add(i, slash48);
    for (const std::size_t i : {1, 2, 3}) counts.remove(places.connection(i));
    for (const std::size_t i : {4, 5, 6}) {
        ASSERT_TRUE(counts.admit({"192.0.2.1"})) << i;
        add(i, {"192.0.2.1"});
    }
    for (std::size_t i = 0; i <= 6; ++i) ASSERT_FALSE(places.is_shut(i)) << i;

    ASSERT_TRUE(counts.admit({"192.0.2.2"}));
    EXPECT_TRUE(places.is_shut(4)) << "of the sender that holds 3";
    EXPECT_FALSE(places.is_shut(0)) << "of the /48, which held 4 once and holds 1 now";
}

TEST(ConnectionCountsTest, ANewcomerHoldsWhatItsWidestNetworkHolds) {
    ConnectionCounts counts(11, 4);
    const Places places;
    std::size_t used = 0;
    const auto add = [&](const std::string& slash48, int slash64, int count) {
        const std::string prefix = "2001:db8:" + slash48;
        const Networks sender{prefix + ":" + std::to_string(slash64) + "::/64", prefix + "::/56",
                              prefix + "::/48"};
        for (int i = 0; i < count; ++i, ++used) {
            counts.add(places.connection(used), places.socket(used), sender);
        }
        return sender;
    };
    add("1", 1, 4);
    add("1", 2, 2);  // the busiest, with 6
    add("2", 1, 4);
    add("2", 2, 1);  // 5
    const Networks newcomer{"2001:db8:2:3::/64", "2001:db8:2::/56", "2001:db8:2::/48"};
    EXPECT_FALSE(counts.admit(newcomer)) << "it would hold 6 to the busiest's 5";
    for (std::size_t i = 0; i < used; ++i) EXPECT_FALSE(places.is_shut(i)) << i;
}

}  // namespace
}  // namespace tresk::service
