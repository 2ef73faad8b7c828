/*
 * Runs tables of text through Address to pin down under which keys a sender is counted and which
 * entry of a forwarded header names the client.
 */
#include "service/http/Address.h"

#include <gmock/gmock.h>

namespace tresk::service {
namespace {

TEST(AddressTest, CountsAnIpv6AddressByItsSubnetAndAMappedOneAsIpv4) {
    const struct {
        const char* text;
        const char* key;
    } cases[]{
        {"192.0.2.1", "192.0.2.1"},
        {"::ffff:192.0.2.1", "192.0.2.1"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:DB8:1:2::", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
    };
    for (const auto& [text, key] : cases) {
        const auto address = Address::parse(text);
        ASSERT_TRUE(address) << text;
        EXPECT_EQ(address->key(), key) << text;
    }
    // A port, brackets or a prefix length make the whole text invalid here; only last_forwarded
    // takes a port off.
    for (const char* text :
         {"", "localhost", "192.0.2.1:80", "[::1]", "192.0.2", "2001:db8::1/64"}) {
        EXPECT_FALSE(Address::parse(text)) << text;
    }
}

TEST(AddressTest, AnIpv6AddressLiesInItsSlash56AndSlash48Too) {
    // The narrowest network comes first. A /56 keeps the high byte of the fourth group, so 2345
    // becomes 2300, and a /48 drops the group.
    const struct {
        const char* text;
        Networks networks;
    } cases[]{
        {"192.0.2.1", {"192.0.2.1"}},
        {"::ffff:192.0.2.1", {"192.0.2.1"}},
        {"2001:db8:1:2345:6:7:8:9",
         {"2001:db8:1:2345::/64", "2001:db8:1:2300::/56", "2001:db8:1::/48"}},
    };
    for (const auto& [text, networks] : cases) {
        EXPECT_EQ(Address::parse(text)->networks(), networks) << text;
    }
}

TEST(AddressTest, TheClientIsTheLastForwardedEntry) {
    // Only the last entry counts, so an empty or unreadable one gives no address even behind a
    // good one. A port may go up to 65535, and brackets belong to an IPv6 address with a port.
    const struct {
        const char* header;
        const char* key;  // null: no address
    } cases[]{
        {"192.0.2.1", "192.0.2.1"},
        {"198.51.100.7, 192.0.2.1", "192.0.2.1"},
        {"198.51.100.7,2001:db8::1 ", "2001:db8::/64"},
        {"198.51.100.7, 192.0.2.1:5555", "192.0.2.1"},
        {"[2001:db8::1]:443", "2001:db8::/64"},
        {"[::ffff:192.0.2.1]:80", "192.0.2.1"},
        {"192.0.2.1:65535", "192.0.2.1"},
        {"[2001:db8::1]:65535", "2001:db8::/64"},
        {"192.0.2.1, ", nullptr},
        {"192.0.2.1, unknown", nullptr},
        {"", nullptr},
        {"192.0.2.1:", nullptr},
        {"192.0.2.1:65536", nullptr},
        {"192.0.2.1:http", nullptr},
        {"[2001:db8::1]", nullptr},
        {"[2001:db8::1", nullptr},
        {"[192.0.2.1]:80", nullptr},
        {"2001:db8::1]:80", nullptr},
    };
    for (const auto& [header, key] : cases) {
        const auto address = Address::last_forwarded(header);
        // Null and no address both become the empty string, so one comparison covers both
        // outcomes.
        EXPECT_EQ(address ? address->key() : "", key ? key : "") << header;
    }
}

}  // namespace
}  // namespace tresk::service
