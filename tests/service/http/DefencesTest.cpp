/*
 * Runs real servers on loopback ports and writes raw bytes to them, so that slow, malformed and
 * ambiguous requests can be tested as well as good ones. A test builds a Served with just the
 * limits it is about, in front of the one service that the fixture makes for that test. Who a
 * sender is comes from the 127.x address that its connection is bound to, or from X-Forwarded-For
 * when that address is a trusted proxy's. A refusal shows as a status, or as a closed connection,
 * on which reading an answer throws std::runtime_error.
 */
#include <gmock/gmock.h>
#include <poll.h>
#include <sodium.h>
#include <sys/socket.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <regex>
#include <thread>

#include "core/Common.h"
#include "rig/Connection.h"
#include "rig/Requests.h"
#include "service/http/Server.h"
#include "service/http/Shell.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Common::tagged;
using testing::HasSubstr;

constexpr const char* kOtherAddress = "127.0.0.2";

// Waits up to `pause` for the server to hang up.
bool hangs_up(const Connection& connection, std::chrono::milliseconds pause) {
    pollfd socket{.fd = connection.socket(), .events = POLLIN};
    if (poll(&socket, 1, static_cast<int>(pause / 1ms)) <= 0) return false;
    char letter = 0;
    // 0 is an orderly end and -1 a reset. If the server has sent something instead, this takes its
    // first letter, and the answer can no longer be read whole.
    return recv(connection.socket(), &letter, 1, MSG_DONTWAIT) <= 0;
}

// Waits up to `pause` for the server to answer or hang up.
bool speaks_within(const Connection& connection, std::chrono::milliseconds pause) {
    pollfd socket{.fd = connection.socket(), .events = POLLIN};
    // Nothing is read, so the answer is still whole for await_answer.
    return poll(&socket, 1, static_cast<int>(pause / 1ms)) > 0;
}

// Sends `drip` a letter at a time, and then waits a while. True when the server hung up meanwhile.
bool hangs_up_on(Connection& connection, std::string_view drip) {
    // The connection is never quiet for much longer than this, so a limit on silence alone would
    // not end it.
    constexpr auto kPause = 50ms;
    for (const char letter : drip) {
        if (hangs_up(connection, kPause)) return true;
        connection.write({&letter, 1});
    }
    return hangs_up(connection, 2s);
}

class DefencesTest : public testing::Test {
  protected:
    // A server of its own, on a port of its own, for each choice of options.
    struct Served {
        // Port 0 lets the system choose a free one, which listener.port() then tells.
        Served(Service& service, ServerOptions options, const std::string& host = "127.0.0.1")
            : listener(host, 0),
              server(service, listener, std::move(options), [](const std::string&) {}) {}

        // The server uses the listener, so this order of members makes the listener first and
        // destroys it last.
        Listener listener;
        Server server;
    };

    // How many of `count` sign-ups the service takes by way of `peer`, the i-th with `headers(i)`.
    int signed_up(const Served& served, const char* peer,
                  const std::function<std::string(int)>& headers, int count) {
        // Each request is signed with the service's salt and goes over a new connection bound to
        // the peer, so nothing but the address and the headers ties one try to the next.
        int taken = 0;
        for (int i = 0; i < count; ++i) {
            const Caller call = [&](std::string_view endpoint, const std::string& fields) {
                Connection connection(served.listener.port(), peer);
                connection.write("GET " + signed_target(salt, endpoint, fields) +
                                 " HTTP/1.1\r\nHost: localhost\r\n" + headers(i) + "\r\n");
                return connection.await_answer().body;
            };
            // Counts tries, not successes, so that a name is never used twice in a test: 27 gives
            // "Abb". The name stays within letters up to 675, and the longest test makes 240
            // tries.
            ++users;
            const std::string name = {'A', static_cast<char>('a' + users / 26),
                                      static_cast<char>('a' + users % 26)};
            try {
                sign_up(call, name);
                ++taken;
            } catch (const std::runtime_error&) {
            }
        }
        return taken;
    }

    std::string curl(const Served& served, const std::string& options,
                     std::string_view path) const {
        return shell(".", "curl -s --noproxy '*' " + options + " http://127.0.0.1:" +
                              std::to_string(served.listener.port()) + std::string(path));
    }

    // The service is built from this salt and from random, so both must be declared before it.
    const std::string salt = "0123456789";
    int users = 0;
    int mails = 0;
    SecureRandom random;
    Service service{{.salt = salt,
                     .password_cost = PasswordCost::Token,
                     .now = system_clock(),
                     .send_mail = [this](const Mail&) { ++mails; }},
                    random};
};

TEST_F(DefencesTest, OneAddressCannotTakeEveryConnection) {
    const Served served(service, {.connections = 40, .connections_per_address = 10});
    std::deque<Connection> crowd;
    // All 50 come from one address, whose share is 10: the first gets an answer and the last does
    // not, although 40 places exist.
    for (int i = 0; i < 50; ++i) crowd.emplace_back(served.listener.port());

    EXPECT_EQ(Connection(served.listener.port(), kOtherAddress).get("/").status, 200);
    EXPECT_EQ(crowd.front().get("/").status, 200);
    EXPECT_THROW(crowd.back().get("/"), std::runtime_error);

    // Those that end give their places back, once the server has seen them end.
    crowd.clear();
    const auto answered = [&](Connection& connection) {
        try {
            return connection.get("/").status == 200;
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    // The server notices the closed connections in its own time, so one place is tried for up to
    // 20 times 100 ms. A try that fails is taken out again, and the one that works stays as the
    // first of the ten.
    for (int tries = 0; tries < 20 && !answered(crowd.emplace_back(served.listener.port()));
         ++tries) {
        crowd.pop_back();
        std::this_thread::sleep_for(100ms);
    }
    while (crowd.size() < 10) crowd.emplace_back(served.listener.port());
    EXPECT_TRUE(std::ranges::all_of(crowd, answered));
}

TEST_F(DefencesTest, WhenAllPlacesAreTakenANewcomerTakesTheOldestIdlePlaceOfTheBusiest) {
    const Served served(service, {.connections = 15, .connections_per_address = 10});
    const int port = served.listener.port();
    std::deque<Connection> busiest;
    std::deque<Connection> others;
    for (int i = 0; i < 10; ++i) busiest.emplace_back(port, kOtherAddress);
    for (int i = 0; i < 5; ++i) others.emplace_back(port, "127.0.0.3");
    // Each answered, so each is idle again, the first the oldest.
    for (Connection& connection : busiest) ASSERT_EQ(connection.get("/").status, 200);
    ASSERT_EQ(others.back().get("/").status, 200);
    // The oldest is busy: its upload's body is on its way.
    busiest[0].write(
        "POST /apps/image_upload.php HTTP/1.1\r\nHost: localhost\r\n"
        "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 9\r\n\r\n");
    ASSERT_FALSE(speaks_within(busiest[0], 500ms));  // time to read the headers

    // The places stay at 15 while the shares move: 10 and 5 become 9, 5 and 1 with this newcomer,
    // 8, 6 and 1 with the next of the others, and 7, 6 and 2 with the second newcomer.
    Connection newcomer(port, "127.0.0.4");
    EXPECT_EQ(newcomer.get("/").status, 200);
    EXPECT_TRUE(hangs_up(busiest[1], 2s)) << "the oldest idle one";
    others.emplace_back(port, "127.0.0.3");
    EXPECT_EQ(others.back().get("/").status, 200) << "it holds fewer";
    EXPECT_TRUE(hangs_up(busiest[2], 2s));
    Connection second(port, "127.0.0.4");
    EXPECT_EQ(second.get("/").status, 200);
    EXPECT_TRUE(hangs_up(busiest[3], 2s));
    // Of 7 to its 6: one that would then hold more than the busiest finds no room.
    others.emplace_back(port, "127.0.0.3");
    EXPECT_THROW(others[6].get("/"), std::runtime_error);
    for (std::size_t i = 4; i < busiest.size(); ++i) {
        EXPECT_EQ(busiest[i].get("/").status, 200) << i;
    }
    // These are the 9 bytes that Content-Length promised. The form is empty, hence the 400, but it
    // is an answer and not a closed connection.
    busiest[0].write("--b--\r\n\r\n");
    EXPECT_EQ(busiest[0].await_answer().status, 400) << "the busy one is answered";
}

TEST_F(DefencesTest, AProxysOwnConnectionsCountForNobody) {
    // On IPv6 the peers come as IPv4 addresses mapped into IPv6.
    const Served served(
        service, {.connections_per_address = 10, .trusted_proxies = {*Address::parse("127.0.0.1")}},
        "::ffff:127.0.0.1");
    std::deque<Connection> proxy;
    std::deque<Connection> other;
    // Each address opens 20 with a share of 10. Only the proxy's last is answered, so the proxy is
    // recognised in its mapped form too.
    for (int i = 0; i < 20; ++i) {
        proxy.emplace_back(served.listener.port());
        other.emplace_back(served.listener.port(), kOtherAddress);
    }
    EXPECT_EQ(proxy.back().get("/").status, 200);
    EXPECT_EQ(other.front().get("/").status, 200);
    EXPECT_THROW(other.back().get("/"), std::runtime_error);
}

TEST_F(DefencesTest, AnIpv6SubnetIsOneSenderAndOnlyAProxyNamesTheClient) {
    const Served served(service, {.trusted_proxies = {*Address::parse("127.0.0.1")}});
    // How many of `count` sign-ups the service takes, from `client` by way of `peer`.
    const auto taken = [&](const char* peer, const auto& client, int count) {
        const auto forwarded = [&](int i) {
            return "X-Forwarded-For: 203.0.113.9, " + client(i) + "\r\n";
        };
        return signed_up(served, peer, forwarded, count);
    };
    const auto in_one_subnet = [](int i) { return "2001:db8:1:2:" + std::to_string(i) + "::1"; };
    // Eleven addresses, from 2001:db8:1:2:0::1 to 2001:db8:1:2:10::1, lie in one /64 and share its
    // 10 sign-ups.
    EXPECT_EQ(taken("127.0.0.1", in_one_subnet, 11), 10);
    EXPECT_EQ(taken(
                  "127.0.0.1", [](int) { return std::string("2001:db8:1:3::1"); }, 1),
              1);
    const auto mapped_or_not = [](int i) {
        return std::string(i % 2 ? "::ffff:192.0.2.1" : "192.0.2.1");
    };
    EXPECT_EQ(taken("127.0.0.1", mapped_or_not, 11), 10);
    // Anybody else may write the header too.
    const auto anywhere = [](int i) { return "2001:db8:" + std::to_string(i + 10) + "::1"; };
    // Each header names another /48, so all 11 would get in if it were read; 10 shows that they
    // count for the peer's address.
    EXPECT_EQ(taken(kOtherAddress, anywhere, 11), 10);
}

TEST_F(DefencesTest, SignUpsAlsoCountAnIpv6AddressByItsSlash56AndSlash48) {
    const Served served(service, {.trusted_proxies = {*Address::parse("127.0.0.1")}});
    // 20 /64s of one /48, three to a /56, each trying 12 times.
    std::vector<int> taken;
    // For i = 4 the client is 2001:db8:5:201::1: the group's high byte 02 picks the /56, its low
    // byte 01 the /64.
    for (int i = 0; i < 20; ++i) {
        const std::string client =
            "2001:db8:5:" + std::to_string(i / 3 + 1) + "0" + std::to_string(i % 3) + "::1";
        const auto forwarded = [&](int) { return "X-Forwarded-For: " + client + "\r\n"; };
        // Of 12 tries a /64 gets at most 10, so the third of a /56 finds its 20 used up; two such
        // /56s use up the /48's 40, and whatever comes later gets nothing.
        taken.push_back(signed_up(served, "127.0.0.1", forwarded, 12));
    }
    EXPECT_THAT(taken, testing::ElementsAreArray({10, 10, 0, 10, 10, 0, 0, 0, 0, 0,  //
                                                  0,  0,  0, 0,  0,  0, 0, 0, 0, 0}))
        << "a /56 opens 20 accounts and a /48 40";
}

TEST_F(DefencesTest, TheProxysLastEntryNamesTheClientWithOrWithoutAPort) {
    const Served served(service, {.trusted_proxies = {*Address::parse("127.0.0.1")}});
    const auto line = [](const std::string& entries) {
        return "X-Forwarded-For: " + entries + "\r\n";
    };
    const auto n = [](int i) { return std::to_string(i); };
    // The cases share one service and its counts, so each names clients that no other case does.
    const struct {
        const char* name;
        // Gives the header lines of the i-th try; when there are two X-Forwarded-For lines, the
        // last one counts.
        std::function<std::string(int)> headers;
        int taken;  // of 11, where one client may sign up 10 times
    } cases[]{
        {"clients with ports", [&](int i) { return line("203.0.113." + n(i) + ":5555"); }, 11},
        {"IPv6 clients with ports",
         [&](int i) { return line("[2001:db8:" + n(i + 1) + "::1]:5555"); }, 11},
        {"one client on many ports", [&](int i) { return line("192.0.2.6:" + n(1000 + i)); }, 10},
        {"a forged line before the proxy's",
         [&](int i) { return line("198.51.100." + n(i)) + line("192.0.2.7"); }, 10},
        {"forged entries before the proxy's",
         [&](int i) { return line("198.51.100." + n(i) + ", 198.51.100." + n(i) + ", 192.0.2.8"); },
         10},
    };
    for (const auto& [name, headers, taken] : cases) {
        EXPECT_EQ(signed_up(served, "127.0.0.1", headers, 11), taken) << name;
    }

    // A request is refused when a trusted proxy names its client unreadably, for there is nobody
    // to count. Without the header the proxy speaks for itself, and from another peer the header
    // is ignored, so nonsense in it changes nothing.
    const auto status = [&](const char* peer, const std::string& headers) {
        Connection connection(served.listener.port(), peer);
        connection.write("GET / HTTP/1.1\r\nHost: localhost\r\n" + headers + "\r\n");
        return connection.await_answer().status;
    };
    EXPECT_EQ(status("127.0.0.1", line("unknown")), 400) << "the proxy names nobody";
    EXPECT_EQ(status("127.0.0.1", line("192.0.2.1:http")), 400);
    EXPECT_EQ(status("127.0.0.1", line("[2001:db8::1]:http")), 400);
    EXPECT_EQ(status("127.0.0.1", ""), 200) << "the proxy itself";
    EXPECT_EQ(status(kOtherAddress, line("unknown")), 200) << "nobody else is read";
}

TEST_F(DefencesTest, HeadersThatComeTooLateEndTheConnection) {
    const Served served(service, {.header_time = 500ms});
    // 81 letters at 50 ms each take about 4 seconds, eight times the limit, and the closing blank
    // line never comes.
    const std::string drip = "GET / HTTP/1.1\r\nHost: localhost\r\nAccept: " + std::string(40, 'x');
    const struct {
        const char* name;
        bool answered_first;
        std::string drip;
    } cases[]{
        {"silent", false, ""},
        {"dripping", false, drip},
        {"silent after an answer", true, ""},
        {"dripping after an answer", true, drip},
    };
    for (const auto& [name, answered_first, drip] : cases) {
        Connection connection(served.listener.port());
        if (answered_first) {
            ASSERT_EQ(connection.get("/").status, 200) << name;
        }
        EXPECT_TRUE(hangs_up_on(connection, drip)) << name;
    }
}

TEST_F(DefencesTest, AWholeRequestIsDueInTime) {
    // The header lines arrive whole and at once, so it is the body that is late: 42 of its 1000
    // bytes drip in over some 2 seconds.
    const Served served(service, {.request_time = 500ms});
    const std::string upload =
        "POST /apps/image_upload.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: 1000\r\n"
        "Content-Type: multipart/form-data; boundary=b\r\n\r\n";
    for (const bool answered_first : {false, true}) {
        Connection connection(served.listener.port());
        if (answered_first) {
            ASSERT_EQ(connection.get("/").status, 200);
        }
        connection.write(upload);
        EXPECT_TRUE(hangs_up_on(connection, "--b\r\nContent-Disposition: form-data; name="))
            << answered_first;
    }
}

TEST_F(DefencesTest, OnlyTheUploadTakesABodyAndABodyTooLargeIsRefusedUnread) {
    const Served served(service, {});
    const std::string headers = " HTTP/1.1\r\nHost: localhost\r\n";
    const std::string multipart = "Content-Type: multipart/form-data; boundary=b\r\n";
    // Each request stops after its header lines, with the body only promised, so an answer within
    // 2 seconds was given without waiting for it.
    const struct {
        // The media type must match as a whole, in any case of letters and with a space allowed
        // before the semicolon; form-datax is another type.
        std::string request;
        int status;
    } cases[]{
        {"GET /privacy" + headers + "Content-Length: 262144\r\n", 400},
        {"GET /privacy" + headers + "Transfer-Encoding: chunked\r\n", 400},
        {"GET " + signed_target(salt, "get_leaders.php", "") + headers + "Content-Length: 9\r\n",
         400},
        {"GET /apps/image_upload.php" + headers + multipart + "Content-Length: 9\r\n", 400},
        {"POST /apps/image_upload.php" + headers +
             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 262144\r\n",
         400},
        {"POST /apps/image_upload.php" + headers + multipart + "Content-Length: 1000000\r\n", 413},
        {"POST /apps/image_upload.php" + headers +
             "Content-Type: Multipart/Form-Data ; boundary=b\r\nContent-Length: 1000000\r\n",
         413},
        {"POST /apps/image_upload.php" + headers +
             "Content-Type: multipart/form-data-evil; boundary=b\r\nContent-Length: 9\r\n",
         400},
        {"POST /apps/image_upload.php" + headers +
             "Content-Type: multipart/form-datax\r\nContent-Length: 9\r\n",
         400},
    };
    for (const auto& [request, status] : cases) {
        Connection connection(served.listener.port());
        connection.write(request + "\r\n");
        ASSERT_TRUE(speaks_within(connection, 2s)) << request;
        EXPECT_EQ(connection.await_answer().status, status) << request;
    }
}

TEST_F(DefencesTest, TwoLengthsAreRefusedAndEndTheConnection) {
    const Served served(service, {});
    const std::string headers = " HTTP/1.1\r\nHost: localhost\r\n";
    const std::string upload = "POST /apps/image_upload.php" + headers +
                               "Content-Type: multipart/form-data; boundary=b\r\n";
    // With its blank line this is 42 bytes long, so a reader that goes by a Content-Length of 42
    // would swallow exactly the request that follows.
    const std::string get = "GET /privacy" + headers;
    // Two lengths that agree are refused as well, and so is a length beside Transfer-Encoding, in
    // either order.
    const struct {
        std::string head;
        std::string body;
    } cases[]{
        {get + "Content-Length: 0\r\nContent-Length: 42\r\n", ""},
        {get + "Content-Length: 42\r\nContent-Length: 0\r\n", ""},
        {get + "Content-Length: 0\r\nContent-Length: 0\r\n", ""},
        {get + "Content-Length: 0\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n"},
        {upload + "Content-Length: 5\r\nContent-Length: 5\r\n", "--b--"},
        {upload + "Content-Length: 5\r\nContent-Length: 500\r\n", "--b--"},
        {upload + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n", "0\r\n\r\n"},
    };
    for (const auto& [head, body] : cases) {
        Connection connection(served.listener.port());
        // What follows would be the next request to a reader that took the other length.
        connection.write(head + "\r\n" + body + get + "\r\n");
        EXPECT_EQ(connection.await_answer().status, 400) << head;
        // The 400 alone is not enough: where the body ends is unknown, so nothing more may be read
        // from this connection.
        EXPECT_TRUE(hangs_up(connection, 2s)) << head;
    }
}

TEST_F(DefencesTest, LaxHeadersAreRefusedAndEndTheConnection) {
    const Served served(service, {});
    // The closing blank line is left off, so that each case can add header lines of its own and
    // end them itself.
    const std::string get = "GET /privacy HTTP/1.1\r\nHost: localhost\r\n";
    const struct {
        const char* name;
        // A std::string, not a pointer, because one path holds a NUL; the s suffix keeps what
        // follows it.
        std::string request;
        int status;
    } cases[]{
        {"a space before a colon", get + "Transfer-Encoding : chunked\r\n\r\n0\r\n\r\n", 400},
        {"a tab before a colon", get + "Content-Length\t: 5\r\n\r\nhello", 400},
        {"a folded line", get + "Accept: */*\r\n Content-Length: 42\r\n\r\n", 400},
        {"a folded tab", get + "Accept: */*\r\n\tContent-Length: 42\r\n\r\n", 400},
        {"a folded word", get + "Transfer-Encoding: gzip\r\n chunked\r\n\r\n0\r\n\r\n", 400},
        {"a NUL in the path", "GET /\0privacy HTTP/1.1\r\nHost: localhost\r\n\r\n"s, 400},
        {"no space after a colon", "GET /privacy HTTP/1.1\r\nHost:localhost\r\n\r\n", 200},
        {"tabs around a value", get + "Accept:\t*/*\t\r\n\r\n", 200},
    };
    for (const auto& [name, request, status] : cases) {
        Connection connection(served.listener.port());
        // What follows would be a second request to a reader that took the first for whole.
        connection.write(request + get + "\r\n");
        EXPECT_EQ(connection.await_answer().status, status) << name;
        // The two accepted cases are lax in ways that HTTP allows: no space after the colon, and
        // tabs around a value. Their connection may stay open.
        if (status == 400) {
            EXPECT_TRUE(hangs_up(connection, 2s)) << name;
        }
    }
}

TEST_F(DefencesTest, AnswersOnlyRequestsThatNameTheService) {
    const Served served(service, {.site_url = "https://Tresk.example.org/"});
    // A correctly signed request, so that nothing but the host can be the reason for a refusal.
    const std::string reset = signed_target(salt, "password_reset.php",
                                            kVersionField + tagged("email", "ann@example.org"));
    // Names are compared whole and in any case of letters, and a port up to 65535 is passed over.
    // A well-formed name that is not the service's gets 421, as does an empty one; a host that
    // cannot be read, or a second Host line, even the same, gets 400.
    const struct {
        std::string host;
        int status;
    } cases[]{
        {"localhost", 200},
        {"LocalHost:8642", 200},
        {"127.0.0.1:80", 200},
        {"[::1]", 200},
        {"[::1]:8642", 200},
        {"tresk.example.org", 200},
        {"TRESK.example.org:443", 200},
        {"attacker.example", 421},
        {"attacker.example:8642", 421},
        {"localhost.attacker.example", 421},
        {"127.0.0.1.attacker.example", 421},
        {"tresk.example.org.attacker.example", 421},
        {"localhost:65535", 200},
        {"localhost:65536", 400},
        {"localhost:99999", 400},
        {"localhost:http", 400},
        {"localhost:-1", 400},
        {"[::1", 400},
        {"", 421},
        {"localhost\r\nHost: localhost", 400},
        {"localhost\r\nHost: attacker.example", 400},
    };
    for (const auto& [host, status] : cases) {
        Connection connection(served.listener.port());
        connection.write("GET " + reset + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
        EXPECT_EQ(connection.await_answer().status, status) << host;
    }
    EXPECT_EQ(mails, 0);  // a refused request was never carried out

    Connection without_host(served.listener.port());
    // HTTP/1.0 allows a request without Host, and it is treated like an empty name.
    without_host.write("GET / HTTP/1.0\r\n\r\n");
    EXPECT_EQ(without_host.await_answer().status, 421);
}

TEST_F(DefencesTest, NamesDependOnWhereTheServiceListens) {
    const Gate public_gate("https://tresk.example.org:8642/apps/", false);
    const auto check = [&](const char* host) {
        return public_gate.check({.method = "GET", .target = "/", .host = host, .hosts = 1}, {});
    };
    EXPECT_FALSE(check("tresk.example.org"));
    EXPECT_EQ(check("localhost")->status, 421);
    EXPECT_EQ(check("127.0.0.1:8642")->status, 421);

    // A service on every address is reached from afar by any name that a request gives.
    // Addresses only: a bare system may have no entry for the name localhost.
    const struct {
        const char* host;
        bool loopback;
    } hosts[]{{"127.0.0.1", true},
              {"::1", true},
              {"::ffff:127.0.0.1", true},
              {"0.0.0.0", false},
              {"::", false}};
    for (const auto& [host, loopback] : hosts) EXPECT_EQ(is_loopback(host), loopback) << host;
}

TEST_F(DefencesTest, TakesOnlyTheMethodsThatTheAppUses) {
    const Served served(service, {});
    // Prints the status and the Allow header and throws the page away. Without that header only
    // the space is left, as in "200 ".
    const std::string status_and_allow = "-o /dev/null -w '%{http_code} %header{allow}' ";
    const struct {
        const char* how;
        const char* path;
        const char* answer;
    } cases[]{
        {"", "/privacy", "200 "},
        {"-X DELETE", "/", "405 GET"},
        {"-X OPTIONS", "/privacy", "405 GET"},
        {"-X PUT -d x", "/apps/image_upload.php", "405 GET, POST"},
        {"-I", "/apps/image_upload.php", "405 GET, POST"},
        {"-d x=1", "/apps/login.php", "405 GET"},
        {"-d x=1", "/", "405 GET"},
    };
    // curl sends HEAD for -I and POST for -d, so both are refused where Allow does not list them.
    for (const auto& [how, path, answer] : cases) {
        EXPECT_EQ(curl(served, status_and_allow + how, path), answer) << how << " " << path;
    }
}

TEST_F(DefencesTest, PagesMayApplyTheirOwnStyleAndNothingElse) {
    const Served served(service, {});
    const std::string page = curl(served, "-i", "/");
    EXPECT_THAT(page, HasSubstr("\r\nX-Content-Type-Options: nosniff\r\n"));
    EXPECT_THAT(page, testing::Not(HasSubstr("Strict-Transport-Security"))) << "not over http";

    std::smatch style;
    ASSERT_TRUE(std::regex_search(page, style, std::regex("<style>([^<]*)</style>")));
    const std::string css = style.str(1);
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    // A browser hashes the text between the tags exactly as it stands, so one changed space in the
    // page's style needs a new hash in the header, or the style is not applied.
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(css.data()), css.size());
    const std::string style_hash =
        Common::base64encode({reinterpret_cast<const char*>(hash.data()), hash.size()});
    EXPECT_THAT(page,
                HasSubstr("\r\nContent-Security-Policy: default-src 'none'; style-src 'sha256-" +
                          style_hash + "'; "));
    EXPECT_THAT(page, testing::Not(HasSubstr("<script")));
}

}  // namespace
}  // namespace tresk::service
