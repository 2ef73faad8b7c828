// What one account, or strangers on many addresses, can make the password work and the disk do.

#include <gmock/gmock.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#include "core/Common.h"
#include "rig/Connection.h"
#include "rig/Requests.h"
#include "rig/TemporaryFolder.h"
#include "service/Subjects.h"
#include "service/http/Loopback.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;
using Common::get_xml_int;
using Common::tagged;

// The service on a clock that moves only through pass(), with a mail program that a test can block
// by holding mail_gate. Limits therefore give nothing back during a test unless it asks for that,
// however slowly it runs.
class PasswordsTest : public testing::Test {
  protected:
    // Each on a connection of its own.
    int status(std::string_view endpoint, const std::string& fields, const char* from = nullptr) {
        const Answer answer =
            Connection(loopback.port(), from).get(loopback.target(endpoint, fields));
        // In these tests 0 is success, 1 a log-in with a wrong password or unknown email, and 9 a
        // refusal by one of the limits.
        return get_xml_int(answer.body, "error");
    }
    int login(const TestUser& user, const std::string& password, const char* from = nullptr) {
        return status("login.php", login_fields(user.email, password), from);
    }
    int reset(const TestUser& user, const char* from = nullptr) {
        return status("password_reset.php", kVersionField + tagged("email", user.email), from);
    }
    // A running total that includes the hashes of the fixture's own sign-ups, so tests compare two
    // readings instead of expecting a fixed number.
    int hashes() { return loopback.service.subjects().hasher.hashes(); }
    std::string mailed_password(std::size_t mail) {
        const std::lock_guard gate(mail_gate);
        // Mails are numbered from 0 in the order sent; at() throws if that mail has not been
        // recorded.
        const std::string& body = mails.at(mail).body;
        // The password stands on a line indented by four spaces: the 5 skips the line break and
        // the indent, and the next 14 characters are the password.
        return body.substr(body.find("\n    ") + 5, 14);
    }
    // A load and a store, not one atomic step, so only one thread may move the clock; the
    // service's threads just read it.
    void pass(Time span) { elapsed = elapsed.load() + span; }

    std::atomic<Time> elapsed{std::chrono::days(20'000)};
    std::mutex mail_gate;  // held, it keeps the mail program busy
    // Raised before the gate is locked, so a value above zero tells a test that a mail has reached
    // the program even while the gate is held.
    std::atomic<int> mailing = 0;
    std::vector<Mail> mails;
    // Declared after the clock, the gate and the mails, which its callbacks use, so it is
    // destroyed before them.
    Loopback loopback{{.now = [this] { return elapsed.load(); },
                       .send_mail =
                           [this](const Mail& mail) {
                               ++mailing;
                               const std::lock_guard gate(mail_gate);
                               mails.push_back(mail);
                           }},
                      [](const std::string&) {},
                      {.waiting_jobs = 24}};  // the full shares of three senders
    // Opens a connection for each call, where loopback.caller() would share a single one.
    const Caller call = [this](std::string_view endpoint, const std::string& fields) {
        return Connection(loopback.port()).get(loopback.target(endpoint, fields)).body;
    };
    const TestUser ann = sign_up(call, "Ann");
    const TestUser bob = sign_up(call, "Bob");
};

TEST_F(PasswordsTest, OneAccountsLogInsAndPasswordChangesAreCountedBeforeAnyHash) {
    const auto change_password = [&] {
        return status("update_user.php", kVersionField + ann.user_id() +
                                             tagged("display_name", "Ann") +
                                             tagged("password", ann.password));
    };
    // Ten log-ins and ten password changes, twenty uses of the password in all, pass at one
    // instant of the clock.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(login(ann, ann.password), 0) << i;
        ASSERT_EQ(change_password(), 0) << i;
    }
    const int before = hashes();
    // The right password is refused too, and the unchanged hash count below shows that the refusal
    // comes before any hashing.
    EXPECT_EQ(login(ann, ann.password), 9);
    EXPECT_EQ(change_password(), 9);
    EXPECT_EQ(hashes(), before);
    EXPECT_EQ(login(bob, bob.password), 0);

    // A quarter of an hour gives back enough for at least one more log-in.
    pass(15min);
    EXPECT_EQ(login(ann, ann.password), 0);
}

TEST_F(PasswordsTest, StrangersOnManyAddressesShareOneCountOfFailures) {
    // Makes this an address the account has logged in from before the guessing starts, which sets
    // it apart from the strangers below.
    ASSERT_EQ(login(ann, ann.password), 0);  // the owner's address
    // Two addresses with ten failures each use up the twenty that strangers share; each guess is
    // still checked and answered 1.
    for (const char* stranger : {"127.0.0.2", "127.0.0.3"}) {
        for (int i = 0; i < 10; ++i) ASSERT_EQ(login(ann, "guessed", stranger), 1) << stranger;
    }
    const int before = hashes();
    // This address has made no guess yet, but the shared count is spent, so it gets 9 even with
    // the right password.
    EXPECT_EQ(login(ann, "guessed", "127.0.0.4"), 9);
    EXPECT_EQ(login(ann, ann.password, "127.0.0.4"), 9);
    EXPECT_EQ(hashes(), before);
    // The owner's address is counted apart: a typing error is answered 1 as usual, and the right
    // password still works.
    EXPECT_EQ(login(ann, "mistyped"), 1);
    EXPECT_EQ(login(ann, ann.password), 0);
    EXPECT_EQ(login(bob, bob.password, "127.0.0.4"), 0);

    pass(1h);
    EXPECT_EQ(login(ann, ann.password, "127.0.0.4"), 0);
}

// Equal answers and equal hashing keep a caller from learning, by the reply or by its timing,
// whether an email has an account.
TEST_F(PasswordsTest, AnUnknownAddressCostsOneHashAsAKnownOneDoes) {
    for (const std::string& email : {std::string("nobody@example.org"), ann.email}) {
        const int before = hashes();
        ASSERT_EQ(status("login.php", login_fields(email, "guessed")), 1);
        EXPECT_EQ(hashes() - before, 1) << email;
    }
}

TEST_F(PasswordsTest, ResetsAreCountedPerAccountAndAddressAndBoundedPerAccount) {
    // Three resets are allowed for one account from one address; the fourth gets 9, while the
    // owner's address still has its own tries.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(reset(ann, "127.0.0.2"), 0);
    EXPECT_EQ(reset(ann, "127.0.0.2"), 9);
    EXPECT_EQ(reset(ann), 0) << "the owner";

    for (const char* stranger : {"127.0.0.3", "127.0.0.4"}) {
        for (int i = 0; i < 3; ++i) ASSERT_EQ(reset(ann, stranger), 0) << stranger;
    }
    // The first try from this address, yet refused: three strangers with three resets each have
    // used the nine the account allows them.
    EXPECT_EQ(reset(ann, "127.0.0.5"), 9);
    // Nine mails for strangers and one for the owner; the two refused resets sent none.
    EXPECT_EQ(mails.size(), 10);
    EXPECT_EQ(reset(bob, "127.0.0.5"), 0);
}

TEST_F(PasswordsTest, ANewResetLeavesThePasswordsMailedBeforeGood) {
    ASSERT_EQ(reset(ann), 0);
    ASSERT_EQ(reset(ann), 0);
    // The older password works although a newer one was mailed. It works once, and using it does
    // not cancel the newer one.
    EXPECT_EQ(login(ann, mailed_password(0)), 0);
    EXPECT_EQ(login(ann, mailed_password(0)), 1) << "once";
    EXPECT_EQ(login(ann, mailed_password(1)), 0);
}

TEST_F(PasswordsTest, ResetsWaitingForTheMailHoldUpNoLogIn) {
    // Keeps every reset below stuck in the mail program, or waiting for it, until the log-in has
    // been answered.
    std::unique_lock held(mail_gate);
    std::vector<std::unique_ptr<Connection>> resets;
    for (int i = 0; i < 3; ++i) {
        resets.push_back(std::make_unique<Connection>(loopback.port()));
        resets.back()->ask(
            loopback.target("password_reset.php", kVersionField + tagged("email", ann.email)));
    }
    while (mailing == 0) std::this_thread::yield();

    Connection owner(loopback.port());
    owner.ask(loopback.target("login.php", login_fields(bob.email, bob.password)));
    // Polling with a time limit lets a log-in that is held up fail the test instead of hanging it.
    pollfd socket{.fd = owner.socket(), .events = POLLIN};
    constexpr int kGiveUpMs = 10'000;  // only a broken service takes this long
    // Stays empty if poll times out. Readable data need not be a whole answer, so the loop polls
    // again while receive() returns nothing.
    std::optional<Answer> answer;
    while (!answer && poll(&socket, 1, kGiveUpMs) > 0) answer = owner.receive();
    ASSERT_TRUE(answer) << "the log-in waited for the mail";
    EXPECT_EQ(get_xml_int(answer->body, "error"), 0);

    // Must come before the answers are awaited, since the resets cannot finish while the gate is
    // held.
    held.unlock();
    for (const auto& connection : resets) {
        EXPECT_EQ(get_xml_int(connection->await_answer().body, "error"), 0);
    }
}

TEST(OwnersTest, StrangersShutOutNeitherTheLogInsNorTheResetsOfTheOwnersAddresses) {
    const TemporaryFolder folder;
    // Called twice on the same database file, so the second service knows the addresses only from
    // what the first one stored. The clock stands still, so no limit recovers.
    const auto start = [&] {
        return std::make_unique<Loopback>(ServiceOptions{.database = folder.path / "tresk.db",
                                                         .now = [] { return Time{}; },
                                                         .send_mail = [](const Mail&) {}});
    };
    auto loopback = start();
    const auto status = [&](std::string_view endpoint, const std::string& fields,
                            const char* from) {
        const Answer answer =
            Connection(loopback->port(), from).get(loopback->target(endpoint, fields));
        return get_xml_int(answer.body, "error");
    };
    const auto login = [&](const TestUser& user, const std::string& password, const char* from) {
        return status("login.php", login_fields(user.email, password), from);
    };
    const auto reset = [&](const TestUser& user, const char* from) {
        return status("password_reset.php", kVersionField + tagged("email", user.email), from);
    };
    const TestUser ann = sign_up(loopback->caller(), "Ann");
    // The latest 8 addresses are known: the usual one came back after 7 others, and a ninth
    // pushed out the oldest.
    const char* usual = "127.0.0.2";
    const char* others[] = {"127.0.0.11", "127.0.0.12", "127.0.0.13", "127.0.0.14",
                            "127.0.0.15", "127.0.0.16", "127.0.0.17"};
    const char* latest = "127.0.0.18";
    ASSERT_EQ(login(ann, ann.password, usual), 0);
    for (const char* other : others) ASSERT_EQ(login(ann, ann.password, other), 0) << other;
    // Makes the usual address recent again. Without this log-in it would be the oldest, and the
    // next new address would push it out in place of others[0].
    ASSERT_EQ(login(ann, ann.password, usual), 0);
    ASSERT_EQ(login(ann, ann.password, latest), 0);
    // Destroys the first service before the second opens the database; assigning start() directly
    // would have both alive for a moment.
    loopback.reset();
    loopback = start();

    // Twenty-four guesses, more than the twenty failures strangers share. The results are not
    // checked, because the later ones are refused.
    for (const char* stranger : {"127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
        for (int i = 0; i < 8; ++i) login(ann, "guessed", stranger);
    }
    // Twelve resets, more than the nine that strangers get for one account.
    for (const char* stranger : {"127.0.0.6", "127.0.0.7", "127.0.0.8", "127.0.0.9"}) {
        for (int i = 0; i < 3; ++i) reset(ann, stranger);
    }
    const struct {
        const char* from;
        int expected;
    } cases[]{
        {usual, 0},
        {latest, 0},
        {others[0], 9},     // the oldest, forgotten
        {"127.0.0.10", 9},  // a new address is a stranger's
    };
    // Each address must fare the same in both: a known one may log in and reset, any other is
    // refused both.
    for (const auto& [from, expected] : cases) {
        EXPECT_EQ(login(ann, ann.password, from), expected) << from;
        EXPECT_EQ(reset(ann, from), expected) << from;
    }
}

std::unique_ptr<Connection> ask_reset(const Loopback& loopback, const char* from,
                                      const TestUser& user) {
    // Only sends the request. The caller must keep the connection to read the answer later, which
    // may be held up by the mail gate.
    auto connection = std::make_unique<Connection>(loopback.port(), from);
    connection->ask(
        loopback.target("password_reset.php", kVersionField + tagged("email", user.email)));
    return connection;
}

// Resets from one address for these accounts, each on a connection of its own; returns when one
// of them is turned away, and so the others wait in the queue.
std::vector<std::unique_ptr<Connection>> fill_share(const Loopback& loopback, const char* from,
                                                    const std::vector<const TestUser*>& users) {
    std::vector<std::unique_ptr<Connection>> waiting;
    // Runs parallel to waiting: the socket at index i belongs to the connection at index i. The
    // erase below breaks this, so the function returns right after it.
    std::vector<pollfd> sockets;
    for (const TestUser* user : users) {
        waiting.push_back(ask_reset(loopback, from, *user));
        sockets.push_back({.fd = waiting.back()->socket(), .events = POLLIN});
    }
    constexpr int kGiveUpMs = 10'000;  // only a broken service takes this long
    while (poll(sockets.data(), sockets.size(), kGiveUpMs) > 0) {
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            if (!(sockets[i].revents & POLLIN)) continue;
            const auto answer = waiting[i]->receive();
            if (!answer) continue;
            // A full queue turns a job away with HTTP status 503, unlike the limits, which answer
            // with error 9 in the body.
            EXPECT_EQ(answer->status, 503) << from;
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
            return waiting;
        }
    }
    // Reached when poll times out, with no request turned away.
    ADD_FAILURE() << from << " had room for all";
    return waiting;
}

TEST_F(PasswordsTest, ABusySendersLaterJobsWaitForEveryOtherSendersTurn) {
    const TestUser cy = sign_up(call, "Cy");
    const TestUser dee = sign_up(call, "Dee");
    const TestUser eve = sign_up(call, "Eve");
    const TestUser fay = sign_up(call, "Fay");
    const TestUser gus = sign_up(call, "Gus");
    // With the gate held and one mail stuck at it, the jobs that follow pile up in the queue and
    // their order can be seen.
    std::unique_lock held(mail_gate);
    const auto first = ask_reset(loopback, "127.0.0.2", dee);
    while (mailing == 0) std::this_thread::yield();
    // Eight of each wait, one more is turned away.
    const auto busy =
        fill_share(loopback, "127.0.0.2", {&ann, &ann, &ann, &bob, &bob, &bob, &cy, &cy, &cy});
    const auto other =
        fill_share(loopback, "127.0.0.3", {&eve, &eve, &eve, &fay, &fay, &fay, &gus, &gus, &gus});
    // A failure inside fill_share does not end the test by itself, and the order below means
    // nothing unless both shares are full.
    ASSERT_FALSE(HasFailure());
    held.unlock();
    EXPECT_EQ(get_xml_int(first->await_answer().body, "error"), 0);
    for (const auto* connections : {&busy, &other}) {
        for (const auto& connection : *connections) {
            EXPECT_EQ(get_xml_int(connection->await_answer().body, "error"), 0);
        }
    }
    const std::lock_guard gate(mail_gate);
    std::string senders;
    for (const Mail& mail : mails) {
        // Marks the mails of the second address with o and the rest with b, including Dee's, which
        // went first.
        senders += mail.to == eve.email || mail.to == fay.email || mail.to == gus.email ? 'o' : 'b';
    }
    // Dee's mail, then eight pairs of b and o: 17 mails. The second address gets every other turn
    // although all eight jobs of the first were queued before its own.
    EXPECT_EQ(senders, "bbobobobobobobobo");
}

TEST_F(PasswordsTest, AFullQueueMakesRoomForASenderWithNothingWaiting) {
    std::vector<TestUser> users;
    for (const char* name : {"Cy", "Dee", "Eve", "Fay", "Gus", "Hal"}) {
        users.push_back(sign_up(call, name));
    }
    std::unique_lock held(mail_gate);
    const auto first = ask_reset(loopback, "127.0.0.2", users[0]);
    while (mailing == 0) std::this_thread::yield();
    // Three accounts from each address, since an account has three resets from one address.
    const auto three_times = [](const TestUser& a, const TestUser& b, const TestUser& c) {
        // Holds pointers to the accounts, so the users vector must not grow once these lists are
        // in use.
        return std::vector<const TestUser*>{&a, &a, &a, &b, &b, &b, &c, &c, &c};
    };
    auto waiting = fill_share(loopback, "127.0.0.2", three_times(ann, bob, users[1]));
    // The same three accounts serve both addresses: three resets from each makes six per account,
    // within the nine allowed to strangers, so only the queue can refuse.
    for (const char* from : {"127.0.0.3", "127.0.0.4"}) {
        auto more = fill_share(loopback, from, three_times(users[2], users[3], users[4]));
        std::ranges::move(more, std::back_inserter(waiting));
    }
    // Three addresses with eight waiting jobs each fill the 24 places.
    ASSERT_EQ(waiting.size(), 24u);
    ASSERT_FALSE(HasFailure());

    const auto newcomer = ask_reset(loopback, "127.0.0.5", users[5]);
    std::vector<pollfd> sockets;
    for (const auto& connection : waiting)
        sockets.push_back({.fd = connection->socket(), .events = POLLIN});
    constexpr int kGiveUpMs = 10'000;  // only a broken service takes this long
    // Exactly one socket has something to read: one waiting job was dropped for the newcomer, and
    // the others are still held by the gate.
    ASSERT_EQ(poll(sockets.data(), sockets.size(), kGiveUpMs), 1);
    const auto dropped = std::ranges::find(sockets, POLLIN, &pollfd::revents) - sockets.begin();
    EXPECT_LT(dropped, 8) << "one of the first of the busiest";
    EXPECT_EQ(waiting[dropped]->await_answer().status, 503);
    waiting.erase(waiting.begin() + dropped);

    held.unlock();
    EXPECT_EQ(get_xml_int(newcomer->await_answer().body, "error"), 0);
    for (const auto& connection : waiting) {
        EXPECT_EQ(get_xml_int(connection->await_answer().body, "error"), 0);
    }
}

TEST_F(PasswordsTest, OneAccountsWritesArePaced) {
    const auto write = [&](const TestUser& user) {
        return status("update_avatar.php", kVersionField + user.user_id() + tagged("avatar_id", 1));
    };
    // Twenty writes pass at one instant; the next is refused.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(write(ann), 0) << i;
    const int before = loopback.service.subjects().notices.unread_count(bob.id);
    EXPECT_EQ(write(ann), 9);
    // A different endpoint draws on the same allowance, and the refused request leaves Bob no
    // notice.
    EXPECT_EQ(status("send_add_friend.php", ann.user_id() + tagged("friend_id", bob.id)), 9);
    EXPECT_EQ(loopback.service.subjects().notices.unread_count(bob.id), before);
    EXPECT_EQ(write(bob), 0);

    // Gives back a single write: the first one after it passes and the second is refused.
    pass(200ms);
    EXPECT_EQ(write(ann), 0);
    EXPECT_EQ(write(ann), 9);
}

}  // namespace
}  // namespace tresk::service
