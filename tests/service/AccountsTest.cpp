/*
 * Tests sign-up, log-in, passwords, session keys and deletion by sending requests to a service
 * whose clock the test moves. Most cases run on the users that the shared fixture provides and
 * tell success from refusal by the error number in the answer. The cases about keys put the
 * database in a file, so that a service can be stopped and started on the same data. They rest on
 * one order: a key's use is first held in memory, and tick() writes it to the disk and removes the
 * keys that have expired.
 */
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "rig/TemporaryFolder.h"
#include "service/ServiceTest.h"
#include "service/Subjects.h"

namespace tresk::service {
namespace {

class AccountsTest : public ServiceTest {
  protected:
    // Gives back the raw answer, since a refusal is compared as a whole and a success is searched
    // for the id and key.
    std::string new_user(const std::string& name, const std::string& email,
                         const std::string& password = "secret", int avatar_id = 7) {
        return call("new_user.php", login_fields(email, password) + tagged("display_name", name) +
                                        tagged("avatar_id", avatar_id));
    }
    // The answer's error number: 0 for a log-in, 1 for a wrong address or password, 9 when there
    // have been too many attempts.
    int login(const TestUser& user, const std::string& password) {
        return status("login.php", login_fields(user.email, password));
    }
    int reset(const std::string& email) {
        return status("password_reset.php", kVersionField + tagged("email", email));
    }
    // Proves the key by a request that needs one. It has a side effect: the user's avatar becomes
    // 1.
    bool is_logged_in(const TestUser& user) {
        return status("update_avatar.php",
                      kVersionField + user.user_id() + "<avatar_id>1</avatar_id>") == 0;
    }
};

TEST_F(AccountsTest, SignUpThenLogInOnAnotherDevice) {
    EXPECT_EQ(ann.id, 11);
    // Takes the id alone, so that the key used below must come from the log-in.
    TestUser dee{.id = get_xml_int(new_user("Dee", "Dee@Example.org"), "user_id")};

    // The address still matches with a space in front and other capitals.
    const std::string answer = call("login.php", login_fields(" dee@example.ORG", "secret"));
    EXPECT_EQ(get_xml_int(answer, "error"), 0);
    EXPECT_EQ(get_xml_int(answer, "user_id"), dee.id);
    EXPECT_EQ(get_xml_data(answer, "display_name"), "Dee");
    // Has to be checked before is_logged_in(), which changes the avatar.
    EXPECT_EQ(get_xml_int(answer, "avatar_id"), 7);
    dee.key = get_xml_data(answer, "sk");
    EXPECT_TRUE(is_logged_in(dee));
    EXPECT_EQ(get_xml_data(info(dee), "email"), "d***@e***.org");

    // The password does depend on capitals. Both refusals read the same, so the answer doesn't
    // tell whether the address has an account.
    EXPECT_EQ(call("login.php", login_fields("dee@example.org", "Secret")), "<error>1</error>");
    EXPECT_EQ(call("login.php", login_fields("nobody@example.org", "secret")), "<error>1</error>");
}

TEST_F(AccountsTest, RefusesBadSignUps) {
    // Error 1 is for an address already in use, whatever its capitals, and error 2 for one that is
    // malformed.
    EXPECT_EQ(new_user("Dee", "ANN@example.org"), "<error>1</error>");
    for (const char* email :
         {"", "a@b.c", "dee.example.org", "dee@example", "d.e@example.", "@example.org",
          "a@b@example.org", "a,b@example.org", "dee@example.org\nBcc: x", "d\xFF@example.org"}) {
        EXPECT_EQ(new_user("Dee", email), "<error>2</error>") << email;
    }
    EXPECT_EQ(new_user(" |\n", "dee@example.org"), "<error>9</error>");
    // This password has five characters in ten bytes and is refused, while the six of "secret" are
    // enough elsewhere.
    EXPECT_EQ(new_user("Dee", "dee@example.org", "äöüäö"), "<error>9</error>");
    // The next id follows directly on Cy's, so the refused sign-ups have used up none.
    EXPECT_EQ(get_xml_int(new_user("Dee", "dee@example.org"), "user_id"), cy.id + 1);
}

TEST_F(AccountsTest, NamesAreKeptWholeOrRefused) {
    // The length counts characters, not bytes: the 12 umlauts and such in 24 bytes are kept, while
    // the 21 plain letters and spaces in 21 bytes are refused. Too long a name isn't shortened,
    // nor is one with control characters or broken UTF-8 repaired. Blanks at the ends are the
    // exception and are trimmed. An empty second string marks a name to be refused.
    const std::pair<std::string, std::string> cases[]{
        {"Bartholomew the Third", ""},    {"ÄÖÜäöüßÄÖÜäöüß", ""},
        {"ÄÖÜäöüßÄÖÜäö", "ÄÖÜäöüßÄÖÜäö"}, {"a|<u>1\t\n\xC2\x85", ""},
        {"x\xC0\xBCy\x80\xF0\x9F", ""},   {" '); DROP-- ", "'); DROP--"},
    };
    int count = 0;
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(typed);
        // Each case has an address of its own, so that none is refused because the address is
        // taken.
        const auto answer = new_user(typed, std::to_string(++count) + "@example.org");
        if (kept.empty()) {
            EXPECT_EQ(answer, "<error>9</error>");
            continue;
        }
        EXPECT_EQ(get_xml_data(info({.id = get_xml_int(answer, "user_id"),
                                     .key = get_xml_data(answer, "sk")}),
                               "display_name"),
                  kept);
    }
}

TEST_F(AccountsTest, PasswordChangeEndsTheOtherLogIns) {
    // The same user with a second key, as a log-in on another device gives it.
    TestUser tablet = ann;
    tablet.key = get_xml_data(call("login.php", login_fields(ann.email, ann.password)), "sk");
    ASSERT_TRUE(is_logged_in(tablet));
    // Puts a mailed password in force before the change, which must cancel it along with the old
    // password.
    ASSERT_EQ(reset(ann.email), 0);

    EXPECT_EQ(status("update_user.php", kVersionField + ann.user_id() +
                                            "<display_name>Anna</display_name>"
                                            "<password>brand new</password>"),
              0);
    // The key that asked for the change stays valid, the user's other key ends, and other users'
    // keys aren't touched.
    EXPECT_TRUE(is_logged_in(ann));
    EXPECT_FALSE(is_logged_in(tablet));
    EXPECT_TRUE(is_logged_in(bob));
    EXPECT_EQ(get_xml_data(info(ann), "display_name"), "Anna");
    EXPECT_EQ(login(ann, ann.password), 1);
    EXPECT_EQ(login(ann, rig.mailed_password()), 1);
    EXPECT_EQ(login(ann, "brand new"), 0);
}

// The mail queue takes the senders in turn by the networks of the reset.
TEST_F(AccountsTest, AResetsMailNamesTheNetworksThatAskedForIt) {
    // The networks run from the narrowest to the widest, and the mail must carry them in this
    // order.
    const Networks networks{"2001:db8:5:100::/64", "2001:db8:5:100::/56", "2001:db8:5::/48"};
    const std::string fields = kVersionField + tagged("email", ann.email);
    rig.service.answer({.target = signed_target(rig.settings.salt, "password_reset.php", fields),
                        .peer = networks.front(),
                        .networks = networks});
    ASSERT_EQ(rig.mails.size(), 1u);
    EXPECT_EQ(rig.mails.front().asked_by, networks);
}

TEST_F(AccountsTest, MailedPasswordWorksOnceWithinAnHour) {
    // An unknown address is reported and no mail goes out.
    EXPECT_EQ(reset("nobody@example.org"), 1);
    EXPECT_THAT(rig.mails, IsEmpty());

    EXPECT_EQ(reset(ann.email), 0);
    EXPECT_EQ(rig.mails.at(0).to, ann.email);
    pass(59min);
    // Neither Bob's attempt with Ann's mailed password nor her log-in with the old one uses it up.
    // Her first log-in with it does.
    EXPECT_EQ(login(bob, rig.mailed_password()), 1);
    EXPECT_EQ(login(ann, ann.password), 0);
    EXPECT_EQ(login(ann, rig.mailed_password()), 0);
    EXPECT_EQ(login(ann, rig.mailed_password()), 1);

    EXPECT_EQ(reset(ann.email), 0);
    // The hour's end is already too late: 59 minutes pass, 60 don't.
    pass(1h);
    EXPECT_EQ(login(ann, rig.mailed_password()), 1);
}

TEST_F(AccountsTest, GuessesAndResetsAreLimited) {
    // Successful log-ins don't count towards the limit: after 15 of them there is still room for
    // ten wrong guesses. From then on even the right password gets 9, but for this account alone.
    for (int i = 0; i < 15; ++i) ASSERT_EQ(login(ann, ann.password), 0);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(login(ann, "guessed"), 1);
    EXPECT_EQ(login(ann, ann.password), 9);
    EXPECT_EQ(login(bob, bob.password), 0);

    // Three resets are granted and the fourth is refused without a mail.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(reset(ann.email), 0);
    EXPECT_EQ(reset(ann.email), 9);
    EXPECT_EQ(rig.mails.size(), 3);
    EXPECT_EQ(login(ann, rig.mailed_password()), 0) << "the way in for a locked-out owner";

    pass(15min);
    EXPECT_EQ(login(ann, ann.password), 0);

    // Each address is guessed at once, so no account reaches its own limit. The hundred failures
    // add up for the sender instead, and Bob is refused with the right password until he comes
    // from another peer.
    for (int i = 0; i < 100; ++i) login({.email = std::to_string(i) + "@example.org"}, "guessed");
    EXPECT_EQ(login(bob, bob.password), 9);
    const Request elsewhere{.target = signed_target(rig.settings.salt, "login.php",
                                                    login_fields(bob.email, bob.password)),
                            .peer = "192.0.2.1"};
    EXPECT_EQ(get_xml_int(rig.service.answer(elsewhere).body, "error"), 0);
}

TEST_F(AccountsTest, AFailedCommitLeavesTheKeysAsTheDiskHasThem) {
    TestUser tablet = ann;
    tablet.key = get_xml_data(call("login.php", login_fields(ann.email, ann.password)), "sk");
    Database& database = rig.service.subjects().database;
    // A change of the user fails only when it commits.
    database.run(
        "CREATE TABLE trap (user_id INTEGER REFERENCES users DEFERRABLE INITIALLY DEFERRED)");
    // No user has the id 0, so the inserted row breaks the reference. As the constraint is
    // deferred, the update itself succeeds and the error comes with the commit.
    database.run(
        "CREATE TRIGGER trap AFTER UPDATE ON users BEGIN INSERT INTO trap VALUES (0); END");

    EXPECT_ANY_THROW(call("update_user.php", kVersionField + ann.user_id() +
                                                 "<display_name>Anna</display_name>"
                                                 "<password>brand new</password>"));
    // Must go before the checks, or the next update of a user would fail as well.
    database.run("DROP TRIGGER trap");
    // The rolled back change has to leave the keys in memory alone too: had they been dropped
    // before the commit, the tablet would be logged out although the disk still has its key.
    EXPECT_TRUE(is_logged_in(tablet));
    EXPECT_EQ(login(ann, ann.password), 0);
}

TEST(KeysTest, AKeyUnusedForThirtyDaysExpiresAndItsUsesOutliveARestart) {
    const TemporaryFolder folder;
    Time elapsed{};
    // The clock reads elapsed by reference, so later additions to it move a service that is
    // already running.
    const auto start = [&] {
        return std::make_unique<ServiceRig>([&] { return elapsed; }, 1, folder.path / "tresk.db");
    };
    auto rig = start();
    const TestUser ann = rig->sign_up("Ann");
    const TestUser phone{
        .id = ann.id,
        .key = get_xml_data(rig->call("login.php", login_fields(ann.email, ann.password)), "sk")};
    const auto is_logged_in = [&](const TestUser& user) {
        return get_xml_int(rig->call("get_user_info.php", "<v>11</v>" + user.u()), "error") == 0;
    };

    // Ann's key is used on day 29 and the phone's never after day 0. On day 31 that makes 2 days
    // unused for the one and 31 for the other, past the limit of thirty.
    elapsed += std::chrono::days(29);
    ASSERT_TRUE(is_logged_in(ann));
    // Writes the use to the disk. Without it the restarted service would count Ann's key from day
    // 0.
    rig->service.tick();
    rig = start();
    elapsed += std::chrono::days(2);
    EXPECT_TRUE(is_logged_in(ann));
    EXPECT_FALSE(is_logged_in(phone));
    rig->service.tick();
    // The tick removes the phone's row, which until then was refused but still stored.
    EXPECT_EQ(rig->service.subjects().database.number("SELECT count(*) FROM sessions"), 1);
}

// The service on a file, so that it can start again.
class KeyUsesTest : public testing::Test {
  protected:
    void restart() {
        // Ends the old service before the new one opens the file. A plain assignment would build
        // the new one first.
        rig.reset();
        rig = start();
    }
    bool is_logged_in(const TestUser& user) {
        return get_xml_int(rig->call("get_user_info.php", "<v>11</v>" + user.u()), "error") == 0;
    }
    TestUser log_in(const TestUser& user) {
        // Works on a copy, so the caller's user keeps the earlier key.
        TestUser device = user;
        device.key =
            get_xml_data(rig->call("login.php", login_fields(user.email, user.password)), "sk");
        return device;
    }
    Database& database() { return rig->service.subjects().database; }

    // The order of the members matters: start() uses the folder and the clock, so both come before
    // rig, and Ann signs up on it last. Destruction runs backwards, so the service is gone before
    // its folder.
    const TemporaryFolder folder;
    Time elapsed{};
    std::unique_ptr<ServiceRig> start() {
        return std::make_unique<ServiceRig>([this] { return elapsed; }, 1, folder.path / "t.db");
    }
    std::unique_ptr<ServiceRig> rig = start();
    const TestUser ann = rig->sign_up("Ann");
};

TEST_F(KeyUsesTest, AReloadOfTheKeysBeforeTheSaveKeepsTheLatestUse) {
    elapsed += std::chrono::days(20);
    // This use on day 20 is in memory alone when the log-in below reads the keys again, and the
    // disk still says day 0. On day 31 the key is 11 days unused by the one and 31 by the other,
    // so the later time must win.
    ASSERT_TRUE(is_logged_in(ann));
    log_in(ann);  // reads Ann's keys from the disk again
    elapsed += std::chrono::days(11);
    EXPECT_TRUE(is_logged_in(ann));
    rig->service.tick();
    restart();
    EXPECT_TRUE(is_logged_in(ann));
}

TEST_F(KeyUsesTest, AFailedSaveIsTriedAgainAtTheNextTick) {
    elapsed += std::chrono::days(29);
    ASSERT_TRUE(is_logged_in(ann));
    // Makes the saving of a use fail, while reading the keys still works.
    database().run(
        "CREATE TRIGGER trap BEFORE UPDATE ON sessions BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_ANY_THROW(rig->service.tick());
    database().run("DROP TRIGGER trap");
    elapsed += std::chrono::seconds(1);
    // The use of day 29 must still be waiting to be saved. If the failed tick had forgotten it,
    // the restarted service would count from day 0 and refuse the key on day 31.
    rig->service.tick();
    restart();
    elapsed += std::chrono::days(2);
    EXPECT_TRUE(is_logged_in(ann));
}

TEST_F(KeyUsesTest, ExpiredKeysGoInOneStatementHowEverManyUsersHaveThem) {
    for (int i = 0; i < 30; ++i) rig->sign_up("P" + std::to_string(i));
    elapsed += std::chrono::days(31);
    // Taken after the sign-ups, so that the difference is the tick's own statements. With a
    // statement for each key there would be more than thirty.
    const long before = database().statements();
    rig->service.tick();
    EXPECT_EQ(database().statements() - before, 2) << "one for the keys, one for the pictures";
    EXPECT_EQ(database().number("SELECT count(*) FROM sessions"), 0);
    EXPECT_FALSE(is_logged_in(ann));
}

TEST_F(KeyUsesTest, UsesAreSavedAndKeysExpireThroughIndexes) {
    // EXPLAIN QUERY PLAN describes a statement without running it. SEARCH means that SQLite goes
    // to the rows by an index, where SCAN would read the whole table. The texts are SQLite's own
    // wording and have to match exactly.
    const struct {
        const char* statement;
        const char* plan;
    } cases[]{
        {"EXPLAIN QUERY PLAN UPDATE sessions SET used = 1 WHERE key_hash = 'K'",
         "SEARCH sessions USING INDEX sessions_by_key (key_hash=?)"},
        {"EXPLAIN QUERY PLAN DELETE FROM sessions WHERE used <= 1 RETURNING key_hash",
         "SEARCH sessions USING COVERING INDEX sessions_by_use (used<?)"},
    };
    for (const auto& [statement, expected] : cases) {
        auto plan = database().query(statement);
        ASSERT_TRUE(plan.executeStep()) << statement;
        EXPECT_EQ(plan.getColumn("detail").getString(), expected) << statement;
    }
}

TEST_F(KeyUsesTest, AKeyUsedEveryHourIsWrittenOnceAnHour) {
    database().run("CREATE TEMP TABLE writes (key_hash TEXT)");
    // The trigger notes each update of a use. Being temporary, it belongs to this connection and
    // isn't stored in the file.
    database().run(
        "CREATE TEMP TRIGGER count_writes AFTER UPDATE OF used ON sessions"
        " BEGIN INSERT INTO writes VALUES (new.key_hash); END");
    for (int hour = 1; hour <= 3; ++hour) {
        elapsed += 1h;
        ASSERT_TRUE(is_logged_in(ann));
        rig->service.tick();
        EXPECT_EQ(database().number("SELECT count(*) FROM writes"), 1) << hour;
        // Starts the count afresh, so that each hour is checked on its own.
        database().run("DELETE FROM writes");
    }
}

// Whether the thread has stopped: it sleeps, as one that waits for a lock does, or has ended.
bool has_stopped(pid_t thread) {
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    // The state is the letter after the name in brackets. A name may itself hold a bracket and a
    // space, so the last such pair counts: in "42 (a) b) S 1" it leads to S. A thread that has
    // ended has no file, which gives an empty line and npos.
    const std::size_t name_end = line.rfind(") ");
    return name_end == line.npos || line.substr(name_end + 2, 1) == "S";
}

TEST_F(KeyUsesTest, TheSaveWaitsWhileTheDatabaseIsLockedElsewhere) {
    elapsed += 1h;
    ASSERT_TRUE(is_logged_in(ann));
    // Counts the rows whose use is exactly now, so the time of the sign-up isn't taken for the
    // save.
    const auto saved = [&] {
        return database().number("SELECT count(*) FROM sessions WHERE used = ?",
                                 ServiceRig::kStart + elapsed);
    };
    // Stands for a request that is using the database. It must be held before the thread starts.
    std::unique_lock held(rig->service.subjects().mutex);
    // The keys' part of the tick alone, since the games' part takes the lock before it.
    std::atomic<pid_t> expiring = 0;
    // The thread publishes its id before it calls expire(), so the loop below knows whom to watch.
    // If expire() didn't wait for the lock, the thread would end, the loop would stop as well, and
    // the first check would find the row written.
    std::thread expiry([&] {
        expiring = gettid();
        rig->service.subjects().sessions.expire();
    });
    while (expiring == 0 || !has_stopped(expiring)) std::this_thread::yield();
    EXPECT_EQ(saved(), 0) << "written while a request may use the database";
    // The lock has to go before the join, or both threads would wait for each other. The join then
    // makes sure that the save is done before it is counted.
    held.unlock();
    expiry.join();
    EXPECT_EQ(saved(), 1);
}

TEST(UpgradeTest, AnOlderFileKeepsItsKeysAndMailedPasswords) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "tresk.db";
    const std::string key(32, 'K');
    const std::string mailed = "MAILEDPASSWORD";
    {
        // The 2 asks for the file in an older form. The block closes it before the service opens
        // and upgrades it.
        Database older(file, 2);
        older.run(
            "INSERT INTO users (email, name, password_hash, avatar_id, rating)"
            " VALUES ('jo@example.org', 'Joanna', '-', 0, 1000)");
        for (int copy = 0; copy < 2; ++copy) {  // as no key has been, and a unique index forbids
            older.run("INSERT INTO sessions (user_id, key_hash) VALUES (11, ?)", quick_hash(key));
        }
        // The service's clock will stand at the real present, far from kStart, so the mailed
        // password gets a century to stay valid.
        older.run("INSERT INTO resets VALUES (11, ?, ?)", quick_hash(mailed),
                  ServiceRig::kStart + std::chrono::days(365 * 100));
    }
    // The upgrade counts the keys as used when it runs.
    Time elapsed = system_clock()() - ServiceRig::kStart + std::chrono::days(29);
    ServiceRig rig([&] { return elapsed; }, 1, file);
    const TestUser jo{.id = 11, .key = key};
    EXPECT_EQ(get_xml_int(rig.call("get_user_info.php", "<v>11</v>" + jo.u()), "error"), 0);
    EXPECT_EQ(get_xml_int(rig.call("login.php", login_fields("jo@example.org", mailed)), "error"),
              0);
}

TEST_F(AccountsTest, DeletionLeavesNothingBehind) {
    // Gives Cy something in each place checked below: a friendship from both sides, a seat at a
    // table, a win, a meld and a log-in.
    call("send_add_friend.php", bob.user_id() + tagged("friend_id", cy.id));
    call("send_add_friend.php", cy.user_id() + tagged("friend_id", bob.id));
    call("enter_table.php", kVersionField + "<tb_id>3</tb_id>" + cy.user_id());
    rig.record_win(cy.id, bob.id);
    rig.record_meld(cy.id, 40, {});
    ASSERT_EQ(login(cy, cy.password), 0);

    EXPECT_EQ(status("delete_user.php", cy.user_id()), 0);
    EXPECT_EQ(login(cy, cy.password), 1);
    EXPECT_EQ(info(cy), "<error>9</error>");
    // The bare error element means that Bob's list of friends is empty.
    EXPECT_EQ(call("get_friends.php", bob.u()), "<error>0</error>");
    EXPECT_THAT(call("get_inbox.php", bob.u()), Not(HasSubstr("Cy")));
    EXPECT_THAT(rig.get("/apps/get_leaders.php").body, Not(HasSubstr("Cy")));
    EXPECT_THAT(column(call("get_select_table.php", bob.u()), "waiting"), ElementsAre(0, 0, 0, 0));
    // A result may come in after a player has gone, and must be taken without an error.
    EXPECT_NO_THROW(rig.record_win(cy.id, bob.id));
    EXPECT_GT(rig.sign_up("Cy").id, cy.id) << "an id is never used again";
    EXPECT_EQ(rig.service.subjects().database.number("SELECT count(*) FROM known_addresses"
                                                     " WHERE user_id = ?",
                                                     cy.id),
              0);
}

}  // namespace
}  // namespace tresk::service
