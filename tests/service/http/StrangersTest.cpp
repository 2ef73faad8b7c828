// What a stranger on another address can and cannot do to other people's accounts.

#include <gmock/gmock.h>
#include <poll.h>

#include <filesystem>
#include <memory>

#include "core/Common.h"
#include "platform/Settings.h"
#include "rig/Connection.h"
#include "rig/Requests.h"
#include "rig/ServiceProcess.h"
#include "rig/TemporaryFolder.h"
#include "service/Subjects.h"
#include "service/http/Loopback.h"
#include "service/http/Shell.h"

namespace tresk::service {
namespace {

using Common::get_xml_data;
using Common::get_xml_int;
using Common::tagged;
using testing::IsEmpty;

constexpr const char* kStranger = "127.0.0.2";

// The password is fixed, so sign-ups differ only in name and email.
std::string sign_up_fields(const std::string& name, const std::string& email) {
    return login_fields(email, "open sesame") + tagged("display_name", name) +
           tagged("avatar_id", 0);
}

// Runs the service in the test's own process, with Ann signed up from the default address.
// Requests take an optional source address, so a test can play both the owner and the stranger.
// Mails are collected instead of sent.
class StrangersTest : public testing::Test {
  protected:
    // Each on a connection of its own.
    Answer get(std::string_view endpoint, const std::string& fields, const char* from = nullptr) {
        return Connection(loopback.port(), from).get(loopback.target(endpoint, fields));
    }
    // The number in the answer's error element: 0 is success, and the tests tell the kinds of
    // refusal apart by the others.
    int status(std::string_view endpoint, const std::string& fields, const char* from = nullptr) {
        return get_xml_int(get(endpoint, fields, from).body, "error");
    }
    int login(const std::string& password, const char* from = nullptr) {
        return status("login.php", login_fields(ann.email, password), from);
    }
    // Tries the key on a real write, which succeeds only while the key is valid. A successful
    // probe also sets Ann's avatar to 1.
    bool is_logged_in(const std::string& key) {
        return status("update_avatar.php", kVersionField + tagged("user_id", ann.id) +
                                               tagged("sk", key) + tagged("avatar_id", 1)) == 0;
    }

    // Declared before loopback, whose callback appends to it.
    std::vector<Mail> mails;
    Loopback loopback{
        {.now = system_clock(), .send_mail = [this](const Mail& mail) { mails.push_back(mail); }}};
    const Caller call = [this](std::string_view endpoint, const std::string& fields) {
        return get(endpoint, fields).body;
    };
    const TestUser ann = sign_up(call, "Ann");
};

TEST_F(StrangersTest, AFloodOfSignUpsLeavesTheLogInsTheirOwnQueue) {
    // While the service is held up, the flood fills whatever queue it goes to.
    std::unique_lock held(loopback.service.subjects().mutex);
    // Each request needs a connection of its own, kept open while its answer is pending.
    std::vector<std::unique_ptr<Connection>> flood;
    std::vector<pollfd> sockets;
    for (int i = 0; i < 300; ++i) {
        flood.push_back(std::make_unique<Connection>(loopback.port(), kStranger));
        // Ann's email is already taken, so none of these could create an account even once the
        // lock is released.
        flood.back()->ask(loopback.target("new_user.php", sign_up_fields("Eve", ann.email)));
        sockets.push_back({.fd = flood.back()->socket(), .events = POLLIN});
    }
    constexpr int kGiveUpMs = 10'000;  // only a broken service takes this long
    bool full = false;
    while (!full && poll(sockets.data(), sockets.size(), kGiveUpMs) > 0) {
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            if (!(sockets[i].revents & POLLIN)) continue;
            const auto answer = flood[i]->receive();
            // poll skips negative descriptors, so a connection that has been answered no longer
            // wakes the loop. One whose answer is still incomplete stays in the set.
            if (answer) sockets[i].fd = -1;
            full = full || (answer && answer->status == 503);
        }
    }
    ASSERT_TRUE(full) << "no sign-up was turned away";

    // The log-in is sent while the sign-ups are known to have filled their queue and the lock is
    // still held. If both shared a queue, it would be turned away with 503 as well.
    Connection owner(loopback.port());
    owner.ask(loopback.target("login.php", login_fields(ann.email, ann.password)));
    held.unlock();
    std::optional<Answer> answer;
    while (!answer) answer = owner.receive();
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(get_xml_int(answer->body, "error"), 0);
}

TEST_F(StrangersTest, SignUpsAreLimitedPerAddressRefusedOnesIncluded) {
    // A taken email is refused with 1 but still uses up one sign-up. With the nine that succeed
    // below, the address has had ten, so the next one gets 9 although its email is new.
    EXPECT_EQ(status("new_user.php", sign_up_fields("Eve", ann.email), kStranger), 1);
    for (int i = 0; i < 9; ++i) {
        const std::string email = "eve" + std::to_string(i) + "@example.org";
        ASSERT_EQ(status("new_user.php", sign_up_fields("Eve", email), kStranger), 0) << i;
    }
    EXPECT_EQ(status("new_user.php", sign_up_fields("Eve", "eve@example.org"), kStranger), 9);
    // The same request from the default address is unaffected by the stranger's count.
    EXPECT_EQ(status("new_user.php", sign_up_fields("Bob", "bob@example.org")), 0);
}

TEST_F(StrangersTest, AStrangersGuessesLockOnlyTheStrangerOut) {
    // Ten wrong passwords are each answered with 1. After them even the right password gets 9 from
    // that address, while Ann still logs in from hers.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(login("guessed", kStranger), 1);
    EXPECT_EQ(login(ann.password, kStranger), 9);
    EXPECT_EQ(login(ann.password), 0);
}

TEST_F(StrangersTest, AMailedPasswordEndsEveryOtherLogIn) {
    // A second log-in gives a second key, so Ann now has two that the mailed password must end:
    // this one and the one from her sign-up.
    const std::string tablet =
        get_xml_data(call("login.php", login_fields(ann.email, ann.password)), "sk");
    ASSERT_TRUE(is_logged_in(tablet));
    ASSERT_EQ(status("password_reset.php", kVersionField + tagged("email", ann.email)), 0);
    // The reset must be the first mail, so signing up may not have sent one.
    const std::string body = mails.at(0).body;
    // The password stands on a line indented by four spaces. The line break and the spaces are 5
    // characters to skip, and the password is the 14 after them.
    const std::string mailed = body.substr(body.find("\n    ") + 5, 14);

    const std::string answer = call("login.php", login_fields(ann.email, mailed));
    EXPECT_EQ(get_xml_int(answer, "error"), 0);
    // The new key is tried first, to show that the probe still succeeds for a valid key; the two
    // refusals below then mean that the old keys have ended.
    EXPECT_TRUE(is_logged_in(get_xml_data(answer, "sk")));
    EXPECT_FALSE(is_logged_in(ann.key));
    EXPECT_FALSE(is_logged_in(tablet));
}

TEST_F(StrangersTest, NoNameHidesCharactersOrPassesForARobot) {
    std::string stacked = "A";  // eleven accents on one letter
    for (int i = 0; i < 11; ++i) stacked += "\u0301";
    // The list mixes several reasons for refusal: invisible or unassigned characters, names that
    // are blank, too long or overloaded with accents, and names that read like a reserved one
    // through case, punctuation, accents, symbols or letters of another script.
    const std::string refused[] = {
        "An\u200Bn",
        "\u202Ennahoj",
        "An\u00ADn",
        "\uFEFFAnn",
        "An\u2028n",
        "\u00A0 \u3000",
        " radoza ",
        "VIZU",
        "Ｚｉｚｅｖｕ",
        "R\u0430doza",
        "Rad\u03BFza",
        "Vi.zu",
        "Tresk",
        "\u2800",
        stacked,
        "A|n",
        "Thirteen long",
        "\u1D1B\u0280\u1D07s\u1D0B",
        "Vi\u0290u",
        "Tresk\u02D9",
        "Tr\u00E9sk",
        "V\u00ECzu",
        "An\u0378",
        "An\uFFFE",
        "An\uE000",
        "A\U0001D159n",
        "a\u0903\u0903\u0903",
        "\u0422\u0433\u0435\u0455\u043A",
        "Tres\u0138",
        "Tresk\u2122",
        "Tresk\u00AE",
        "Tresk\U0001F916",
    };
    // Taken in turns, so that neither account's writes run ahead of their pace.
    const TestUser bea = sign_up(call, "Bea");
    // Numbers the emails, so that each sign-up has an unused one and only the name can be the
    // cause of its refusal.
    int count = 0;
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        const std::string email = std::to_string(++count) + "@example.org";
        EXPECT_EQ(status("new_user.php", sign_up_fields(name, email)), 9);
        // Odd counts go to Bea and even ones to Ann, so the first name is tried on Bea.
        const TestUser& user = count % 2 == 0 ? ann : bea;
        EXPECT_EQ(status("update_user.php", kVersionField + user.user_id() +
                                                tagged("display_name", name) +
                                                tagged("password", "new secret")),
                  9);
    }
    // None of the refused updates may have changed the name.
    EXPECT_EQ(get_xml_data(call("get_user_info.php", "<v>11</v>" + ann.u()), "display_name"),
              "Ann");
    // A reserved name is allowed as part of a longer one. This sign-up also succeeds after 32
    // refused ones from the same address.
    EXPECT_EQ(status("new_user.php", sign_up_fields("Vizu Fan", "fan@example.org")), 0);
    // Sixteen characters are sent, but trimming the ends and joining the three inner spaces into
    // one leaves twelve, which fits. "Thirteen long" in the list above has one too many.
    const TestUser twelve = sign_up(call, "\u00A0Twelve   ch\u00E4rs\u00A0");
    EXPECT_EQ(get_xml_data(call("get_user_info.php", "<v>11</v>" + twelve.u()), "display_name"),
              "Twelve ch\u00E4rs");
    // Space, no-break space and space in the middle become one plain space, and the wide spaces at
    // the ends go.
    EXPECT_EQ(status("update_user.php", kVersionField + ann.user_id() +
                                            tagged("display_name", "\u2007Ann \u00A0 Lee\u3000") +
                                            tagged("password", "new secret")),
              0);
    EXPECT_EQ(get_xml_data(call("get_user_info.php", "<v>11</v>" + ann.u()), "display_name"),
              "Ann Lee");
}

TEST_F(StrangersTest, ChatThatIsNotUtf8IsRefused) {
    const std::string opened = call("new_game.php", new_game_fields(ann));
    const std::string game = tagged("game_id", get_xml_int(opened, "game_id"));
    const std::string host = game + ann.user_id();
    // Robots take seats 2 and 3, so that the game can start with Ann as the only person.
    for (const int seat : {2, 3}) call("send_add_bot.php", host + tagged("pos", seat));
    ASSERT_EQ(call("start_game.php", host), "<error>0</error>");

    const auto chat = [&](const std::string& line) {
        return status("send_chat.php", game + ann.user_id() + tagged("chat", line));
    };
    // In turn: a lead byte with nothing after it, a sequence whose third byte is no continuation
    // byte, an encoded surrogate, and an overlong form of a slash.
    for (const std::string line : {"Nice\xC3", "\xE2\x80\x41", "\xED\xA0\x80", "\xC0\xAF"}) {
        EXPECT_EQ(chat(line), 2) << line;
    }
    // The same player in the same game may send plain text, so the refusals above were due to the
    // bytes.
    EXPECT_EQ(chat("Whole Heart-ily..."), 0);
}

// The real program, which leaves its mails in a folder.
TEST(OutboxTest, DeletingAnAccountTakesBackItsMails) {
    const TemporaryFolder folder;
    // Port 0 lets the system pick a free port, which process.port() then reports.
    ServiceProcess process({"--port", "0", "--data", folder.path / "data"});
    // The test signs its own requests here, so its salt has to be the one the process uses.
    const std::string salt = load_settings(std::getenv).salt;
    const Caller call = [&](std::string_view endpoint, const std::string& fields) {
        return Connection(process.port()).get(signed_target(salt, endpoint, fields)).body;
    };
    const TestUser ann = sign_up(call, "Ann");
    const TestUser bob = sign_up(call, "Bob");
    for (const TestUser& user : {ann, bob}) {
        call("password_reset.php", kVersionField + tagged("email", user.email));
    }
    ASSERT_EQ(call("delete_user.php", ann.user_id()), "<error>0</error>");

    const std::string left = shell(folder.path, "cat data/outbox/*.eml");
    // Bob's mail must still be there: it proves that mails reach the folder, so that the absence
    // of Ann's is not just an empty outbox.
    EXPECT_THAT(left, testing::HasSubstr("To: " + bob.email));
    EXPECT_THAT(left, testing::Not(testing::HasSubstr(ann.email)));
}

}  // namespace
}  // namespace tresk::service
