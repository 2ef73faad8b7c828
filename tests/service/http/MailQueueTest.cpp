/*
 * Runs the service over HTTP with a mail queue of two places, to show which mails are taken,
 * refused, sent and taken back. A test holds the program mutex so that the first mail sticks in
 * the callback, then asks for more resets, which wait behind it. Releasing the mutex lets them
 * through, and the recorded addresses are compared in order. The wait for taken comes before the
 * second reset because until then the first mail might still fill a place.
 */
#include "service/http/MailQueue.h"

#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "core/Common.h"
#include "service/Subjects.h"
#include "service/http/Loopback.h"

namespace tresk::service {
namespace {

using Common::get_xml_int;
using Common::tagged;

// The service as it runs with a mail program, whose mails wait here while `program` is held.
class MailQueueTest : public testing::Test {
  protected:
    int reset(const TestUser& user, const char* from) {
        const std::string fields = kVersionField + tagged("email", user.email);
        return get_xml_int(Connection(loopback.port(), from)
                               .get(loopback.target("password_reset.php", fields))
                               .body,
                           "error");
    }
    std::vector<std::string> sent(std::size_t count) {
        // Polls without a limit, dropping the lock on each pass so that the callback can record; a
        // mail that never comes hangs the test.
        while (true) {
            const std::lock_guard lock(sent_gate);
            if (sent_to.size() >= count) return sent_to;
        }
    }
    int stored_resets() {
        return loopback.service.subjects().database.number("SELECT COUNT(*) FROM resets");
    }

    // This and the other members the callback uses stand before the queue, so they are destroyed
    // after it.
    std::mutex program;
    std::atomic<int> taken = 0;
    std::mutex sent_gate;
    std::vector<std::string> sent_to;
    MailQueue queue{[this](const Mail& mail) {
                        ++taken;
                        const std::scoped_lock both(program, sent_gate);
                        sent_to.push_back(mail.to);
                    },
                    [](const std::string&) {}, 2};
    Loopback loopback{
        {.now = system_clock(), .send_mail = queue.mailer(), .recall_mail = queue.recall()}};
    const Caller call = loopback.caller();
    const TestUser ann = sign_up(call, "Ann");
    const TestUser bob = sign_up(call, "Bob");
};

TEST_F(MailQueueTest, AFullQueueRefusesANewcomerAndSendsEveryMailItTook) {
    std::unique_lock busy(program);
    ASSERT_EQ(reset(ann, "127.0.0.2"), 0);
    while (taken < 1) std::this_thread::yield();
    ASSERT_EQ(reset(bob, "127.0.0.3"), 0);
    ASSERT_EQ(reset(ann, "127.0.0.3"), 0);  // both places taken, by one sender

    EXPECT_EQ(reset(bob, "127.0.0.5"), 9) << "a promised mail made room";
    // One mail in the callback and two waiting make three; the refused reset stored nothing.
    EXPECT_EQ(stored_resets(), 3);
    busy.unlock();
    EXPECT_THAT(sent(3), testing::ElementsAre(ann.email, bob.email, ann.email));
    // The refusal cost none of the three tries of the account from that address.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(reset(bob, "127.0.0.5"), 0);
}

TEST_F(MailQueueTest, DeletingAnAccountTakesBackItsWaitingMailsOnly) {
    std::unique_lock busy(program);
    ASSERT_EQ(reset(ann, "127.0.0.2"), 0);
    while (taken < 1) std::this_thread::yield();
    ASSERT_EQ(reset(bob, "127.0.0.3"), 0);
    ASSERT_EQ(call("delete_user.php", bob.user_id()), "<error>0</error>");
    // Queued behind Bob's place: had his mail stayed, it would come second in the list below.
    ASSERT_EQ(reset(ann, "127.0.0.3"), 0);
    busy.unlock();
    EXPECT_THAT(sent(2), testing::ElementsAre(ann.email, ann.email));
}

}  // namespace
}  // namespace tresk::service
