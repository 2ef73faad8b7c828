#include <gmock/gmock.h>
#include <poll.h>
#include <sodium.h>
#include <sys/socket.h>

#include <deque>
#include <regex>

#include "core/Common.h"
#include "rig/Connection.h"
#include "rig/Requests.h"
#include "service/http/Server.h"
#include "service/http/Shell.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;
using Common::tagged;
using testing::HasSubstr;

constexpr const char* kOtherAddress = "127.0.0.2";

// Waits up to `pause` for the server to hang up.
bool hangs_up(const Connection& connection, std::chrono::milliseconds pause) {
    pollfd socket{.fd = connection.socket(), .events = POLLIN};
    if (poll(&socket, 1, static_cast<int>(pause / 1ms)) <= 0) return false;
    char letter = 0;
    return recv(connection.socket(), &letter, 1, MSG_DONTWAIT) <= 0;
}

// Sends `drip` a letter at a time, and then waits a while. True when the server hung up meanwhile.
bool hangs_up_on(Connection& connection, std::string_view drip) {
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
        Served(Service& service, ServerOptions options)
            : server(service, listener, std::move(options), [](const std::string&) {}) {}

        Listener listener{"127.0.0.1", 0};
        Server server;
    };

    std::string curl(const Served& served, const std::string& options,
                     std::string_view path) const {
        return shell(".", "curl -s --noproxy '*' " + options + " http://127.0.0.1:" +
                              std::to_string(served.listener.port()) + std::string(path));
    }

    const std::string salt = "0123456789";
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
    for (int i = 0; i < 50; ++i) crowd.emplace_back(served.listener.port());

    EXPECT_EQ(Connection(served.listener.port(), kOtherAddress).get("/").status, 200);
    EXPECT_EQ(crowd.front().get("/").status, 200);
    EXPECT_THROW(crowd.back().get("/"), std::runtime_error);
}

TEST_F(DefencesTest, HeadersThatComeTooLateEndTheConnection) {
    const Served served(service, {.header_time = 500ms});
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

TEST_F(DefencesTest, AnswersOnlyRequestsThatNameTheService) {
    const Served served(service, {.site_url = "https://Tresk.example.org/"});
    const std::string reset = signed_target(salt, "password_reset.php",
                                            kVersionField + tagged("email", "ann@example.org"));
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
        {"localhost:http", 421},
        {"[::1", 421},
        {"", 421},
    };
    for (const auto& [host, status] : cases) {
        Connection connection(served.listener.port());
        connection.write("GET " + reset + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
        EXPECT_EQ(connection.await_answer().status, status) << host;
    }
    EXPECT_EQ(mails, 0);  // a refused request was never carried out

    Connection without_host(served.listener.port());
    without_host.write("GET / HTTP/1.0\r\n\r\n");
    EXPECT_EQ(without_host.await_answer().status, 421);
}

TEST_F(DefencesTest, NamesDependOnWhereTheServiceListens) {
    const Gate public_gate("https://tresk.example.org:8642/apps/", false);
    EXPECT_FALSE(public_gate.check("GET", "/", "tresk.example.org"));
    EXPECT_EQ(public_gate.check("GET", "/", "localhost")->status, 421);
    EXPECT_EQ(public_gate.check("GET", "/", "127.0.0.1:8642")->status, 421);
}

TEST_F(DefencesTest, TakesOnlyTheMethodsThatTheAppUses) {
    const Served served(service, {});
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
    for (const auto& [how, path, answer] : cases) {
        EXPECT_EQ(curl(served, status_and_allow + how, path), answer) << how << " " << path;
    }
}

TEST_F(DefencesTest, PagesMayApplyTheirOwnStyleAndNothingElse) {
    const Served served(service, {});
    const std::string page = curl(served, "-i", "/");
    EXPECT_THAT(page, HasSubstr("\r\nX-Content-Type-Options: nosniff\r\n"));

    std::smatch style;
    ASSERT_TRUE(std::regex_search(page, style, std::regex("<style>([^<]*)</style>")));
    const std::string css = style.str(1);
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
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
