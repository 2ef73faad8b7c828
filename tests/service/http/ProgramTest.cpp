/*
 * Runs the service as a real child process and checks what can only be seen from outside it: exit
 * codes, printed output, files on disk, mail handed to a program and TLS handshakes. A test
 * usually launches the process through one of the start functions, which learn its port, then
 * sends signed requests over loopback and ends it with a signal. Files, shell commands and the
 * service's data share one temporary folder per test, so scripts and certificates are named
 * relative to it. Tests of refused starts bypass the fixture's process and build their own, for
 * which port 0 means that it never listened.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "core/Common.h"
#include "platform/Settings.h"
#include "platform/Version.h"
#include "rig/Connection.h"
#include "rig/Requests.h"
#include "rig/ServiceProcess.h"
#include "rig/TemporaryFolder.h"
#include "service/Database.h"
#include "service/http/Shell.h"

namespace tresk::service {
namespace {

using Common::get_xml_data;
using Common::get_xml_int;
using Common::tagged;
using testing::HasSubstr;
using testing::Not;

class ProgramTest : public testing::Test {
  protected:
    // The first call passes port 0 and stores the port the process reports; a second call in the
    // same test asks for that same port again, so a restarted service is found where it was. The
    // common options go in front of the given ones.
    void start(std::vector<std::string> more = {}, const ServiceLaunch& launch = {}) {
        more.insert(more.begin(), {"--port", std::to_string(port), "--data", data});
        process.emplace(more, launch);
        port = process->port();
        ASSERT_NE(port, 0) << process->output();
    }
    // Commands run in the temporary folder, which is why the tests can write plain names such as
    // "cert" or "data/outbox".
    std::string run(const std::string& command) const { return shell(folder.path, command); }
    // What the file holds once it holds something, or after ten seconds.
    std::string when_written(const std::string& file) const {
        // 1000 rounds of 0.01 seconds make the ten seconds. The wait ends at the first bytes, not
        // at the last, so a script whose whole output matters has to write elsewhere and rename. A
        // file that never appears gives an empty string.
        return run("for i in $(seq 1000); do [ -s " + file + " ] && break; sleep 0.01; done; cat " +
                   file + " 2>/dev/null");
    }
    // A mail program of these lines, which the service then uses.
    void start_with_sendmail(const std::string& script, const ServiceLaunch& launch = {}) {
        // The stream is a temporary that closes at the end of this statement, so the script is
        // complete on disk before it is made executable and run.
        std::ofstream(folder.path / "sendmail") << "#!/bin/sh\n" + script;
        run("chmod +x sendmail");
        start({"--sendmail", folder.path / "sendmail"}, launch);
    }
    // Gives the body alone. A test that needs the status, or must not wait for the answer, sends
    // the same request through a Connection of its own.
    std::string reset(const TestUser& user) {
        return call("password_reset.php", kVersionField + tagged("email", user.email));
    }
    // Makes a certificate and its key, "cert" and "key", and serves TLS with them.
    void start_tls(const std::string& key_kind) {
        // The key kind is pasted in unquoted, so it may bring further openssl options along, as
        // the elliptic curve one does. Clients connect by address, hence the IP in subjectAltName,
        // and the certificate signs itself, so curl can be given it as its own authority. With
        // -nodes the key needs no passphrase.
        run("openssl req -x509 -newkey " + key_kind + " -nodes -subj /CN=test" +
            " -addext subjectAltName=IP:127.0.0.1 -keyout key -out cert 2>&1");
        start({"--cert", folder.path / "cert", "--key", folder.path / "key"});
    }
    // With its input at /dev/null the client ends right after the handshake, and its exit status
    // decides whether "taken" is printed.
    bool handshakes(const std::string& options) const {
        return run("openssl s_client -connect 127.0.0.1:" + std::to_string(port) + " " + options +
                   " </dev/null >/dev/null 2>&1 && echo taken") == "taken\n";
    }

    // Declared before the process, and so destroyed after it: the service is gone before its
    // folder is.
    const TemporaryFolder folder;
    const std::string data = folder.path / "data";
    const std::string salt = load_settings(std::getenv).salt;
    int port = 0;
    std::optional<ServiceProcess> process;
    // Opens a new connection for each request and reads the port at the time of the call, so it
    // keeps working after a restart. It throws once nobody answers, which the kill test relies on.
    const Caller call = [this](std::string_view endpoint, const std::string& fields) {
        return Connection(port).get(signed_target(salt, endpoint, fields)).body;
    };
};

// Builds up accounts, a friendship, an inbox entry and a started game, kills the process without
// warning, and reads all of it back from a second process on the same data.
TEST_F(ProgramTest, WhatWasAnsweredSurvivesAKill) {
    start();
    const TestUser ann = sign_up(call, "Ann");
    const TestUser bob = sign_up(call, "Bob");
    call("send_add_friend.php", ann.user_id() + tagged("friend_id", bob.id));
    const std::string room = call("new_game.php", new_game_fields(ann));
    const int game_id = get_xml_int(room, "game_id");
    call("join_game.php", join_game_fields(bob, get_xml_data(room, "game_code")));
    const std::string host = tagged("game_id", game_id) + ann.user_id();
    call("send_add_bot.php", host + "<pos>3</pos>");
    ASSERT_EQ(call("start_game.php", host), "<error>0</error>");
    call("send_i_quit.php", bob.user_id());

    // The kill lands in the middle of a stream of writes.
    std::atomic<int> answered = 0;
    // Only acknowledged writes are counted, and the avatar sent is always one past the count.
    // After 12 answers the store holds avatar 12, or 13 if that write was made but its answer was
    // lost.
    std::jthread writer([&] {
        const auto write = [&] {
            while (true) {  // a write refused for its pace changes nothing
                answered +=
                    call("update_avatar.php", kVersionField + ann.user_id() +
                                                  tagged("avatar_id", (answered + 1) % 40)) ==
                    "<error>0</error>";
            }
        };
        // The loop has no other way out than the exception from the broken connection.
        EXPECT_THROW(write(), std::runtime_error);
    });
    while (answered < 10) std::this_thread::yield();
    // By now at least ten writes are acknowledged and the next is probably under way. The writer
    // is joined before the restart, since it would otherwise go on writing to the new process on
    // the same port, and the count has to be final when it is compared.
    process->stop(SIGKILL);
    writer.join();
    start();

    // Modulo 40 on both sides, as in the writer: after 39 answers the store may hold 39 or 0.
    EXPECT_THAT(get_xml_int(call("get_user_info.php", "<v>11</v>" + ann.u()), "avatar_id"),
                testing::AnyOf(answered % 40, (answered + 1) % 40));
    EXPECT_EQ(get_xml_int(call("login.php", login_fields(bob.email, bob.password)), "error"), 0);
    EXPECT_THAT(call("get_inbox.php", bob.u()), HasSubstr("Ann added you"));
    const std::string friends = call("get_friends.php", ann.u());
    EXPECT_EQ(get_xml_int(friends, "u"), bob.id);
    EXPECT_EQ(get_xml_int(friends, "f"), 1);
    EXPECT_EQ(get_xml_int(call("second_pulse.php", tagged("g", game_id) + ann.u()), "s"), 9);
    // It was Bob who quit, so nothing may be held against Ann, even after the restart.
    EXPECT_EQ(get_xml_int(call("get_user_stats.php", ann.u()), "abandoned"), 0);
}

TEST_F(ProgramTest, KeepsSecretsOutOfItsFilesAndOutputAndStopsCleanly) {
    start();
    const TestUser ann = sign_up(call, "Ann");
    call("password_reset.php", kVersionField + tagged("email", ann.email));
    EXPECT_EQ(process->stop(SIGTERM), 0);
    // Compared whole, so one more printed line of any kind fails the test.
    EXPECT_EQ(process->output(), "Listening on http://127.0.0.1:" + std::to_string(port) + "/\n");

    // Matches anything with a permission bit set for group or others, folders included.
    EXPECT_EQ(run("find data -perm /077"), "");
    // The password stands in the mail on a line indented by four spaces. The line break is
    // removed, as the search below would otherwise look for the password together with it and miss
    // it.
    const std::string mailed = run("sed -n 's/^    //p' data/outbox/*.eml | tr -d '\\n'");
    // The pattern takes in the write-ahead log beside the database, where recent writes may still
    // be.
    const std::string stored = run("cat data/tresk.db*");
    // Shows that the store was really read and does hold a password hash, without which the
    // searches below would prove little.
    EXPECT_THAT(stored, HasSubstr("$argon2id$v=19$m=65536,"));
    for (const std::string& secret : {ann.password, ann.key, mailed}) {
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    }
}

TEST_F(ProgramTest, HandsMailToSendmail) {
    // Writes its arguments first and then its input, so a single comparison covers the options and
    // the first headers. "$0" is the script's own path, which puts the result in sendmail.got.
    start_with_sendmail("(echo \"$@\"; cat) > \"$0.got\"\n");
    const TestUser ann = sign_up(call, "Ann");
    EXPECT_EQ(reset(ann), "<error>0</error>");
    EXPECT_THAT(when_written("sendmail.got"), HasSubstr("-t -i\nTo: ann@example.org\nSubject: "));
}

TEST_F(ProgramTest, AnswersAResetWhileTheMailProgramTakesItsTimeAndStillSendsIt) {
    // The script holds the mail back until sendmail.go exists, or for ten seconds at most.
    start_with_sendmail(
        "for i in $(seq 1000); do [ -e \"$0.go\" ] && break; sleep 0.01; done\n"
        "cat > \"$0.got\"\n");
    const TestUser ann = sign_up(call, "Ann");
    // Asked from another thread so that the wait can be limited. Five seconds are half of what the
    // script would wait, so an answer that hung on the mail program would miss them.
    auto answer = std::async(std::launch::async, [&] { return reset(ann); });
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(5)), std::future_status::ready)
        << "the answer waits for the mail";
    EXPECT_EQ(answer.get(), "<error>0</error>");
    // The answer has come and the mail is still untaken; only the next line lets the script go on.
    EXPECT_EQ(run("ls sendmail.got 2>/dev/null"), "");
    run("touch sendmail.go");
    EXPECT_THAT(when_written("sendmail.got"), HasSubstr("To: ann@example.org\n"));
}

TEST_F(ProgramTest, LogsOnlyTheStartOfWhatTheMailProgramPrints) {
    // Prints 20000 bytes on each output and never reads its input. The last line writes the file
    // that tells the test that the printing is over.
    start_with_sendmail(
        "head -c 20000 /dev/zero | tr '\\0' o\nhead -c 20000 /dev/zero | tr '\\0' e >&2\n"
        "echo sent > \"$0.got\"\n");
    reset(sign_up(call, "Ann"));
    when_written("sendmail.got");
    EXPECT_EQ(process->stop(SIGTERM), 0);
    const std::string& log = process->output();
    // Two excerpts of 4096 bytes make 8192, which leaves room for the other log lines; the 40000
    // bytes printed would not fit.
    EXPECT_LT(log.size(), 10'000u);
    for (const std::string stream : {"stdout: o", "stderr: e"}) {
        EXPECT_THAT(log, HasSubstr("sendmail printed on " + stream));
    }
    // Of 20000 bytes 4096 are kept, and 20000 - 4096 = 15904 are counted as left out.
    EXPECT_THAT(log, HasSubstr(std::string(4096 - 1, 'e') + "... (15904 more bytes)\n"));
}

// A program that echoes its mail, whole and twice on stderr, and on stdout cut off by the log
// within the password, after the first 5 of its 14 characters or after all but the last.
TEST_F(ProgramTest, LogsNoMailedPasswordThatTheMailProgramEchoes) {
    for (const int cut : {5, 13}) {
        SCOPED_TRACE(cut);
        // The file of the round before would end the wait below at once and give the old password.
        run("rm -f sendmail.got");
        // Lets the second round take any free port instead of the first one's. The data folder
        // stays, so each round signs up a user of its own, Ann5 and Ann13.
        port = 0;
        // The offset of the indented line plus its 4 spaces is where the password starts in the
        // mail. The padding moves that place to byte 4096 - cut of stdout: with the line at 300
        // and a cut of 5, 3787 bytes of padding put the password at 4091, and 5 characters fall
        // before the limit. The final rename makes sendmail.got appear only when it is whole and
        // everything has been printed.
        start_with_sendmail(
            "cat > \"$0.mail\"\n"
            "at=$(grep -bo '^    [^ ]' \"$0.mail\" | cut -d: -f1)\n"
            "{ head -c $((4096 - at - 4 - " +
            std::to_string(cut) +
            ")) /dev/zero | tr '\\0' x; cat \"$0.mail\"; }\n"
            "cat \"$0.mail\" \"$0.mail\" >&2\n"
            "mv \"$0.mail\" \"$0.got\"\n");
        reset(sign_up(call, "Ann" + std::to_string(cut)));
        when_written("sendmail.got");
        const std::string mailed = run("sed -n 's/^    //p' sendmail.got | tr -d '\\n'");
        // The cut of 13 means all but the last character only as long as the password has 14.
        ASSERT_EQ(mailed.size(), 14u);
        EXPECT_EQ(process->stop(SIGTERM), 0);
        const std::string& log = process->output();
        // From stderr, where the first copy of the mail is within the limit.
        EXPECT_THAT(log, HasSubstr("your profile:\n\n    (the password)\n"));
        EXPECT_THAT(log, HasSubstr("your profile:\n\n    ... (")) << "cut within the password";
        // Looks for each beginning of the password from 5 characters up, 5 being the shorter of
        // the two cuts.
        for (std::size_t part = 5; part <= mailed.size(); ++part) {
            EXPECT_THAT(log, Not(HasSubstr(mailed.substr(0, part)))) << part;
        }
    }
}

// The first mail is refused, with a reason, and the second taken without a word.
TEST_F(ProgramTest, LogsWhatTheMailProgramSaysWhenItRefusesAMail) {
    // The script remembers by a file that it has run before: the first run leaves the file,
    // complains and fails, the second only takes its mail.
    start_with_sendmail(
        "[ -e \"$0.refused\" ] && exec cat > \"$0.got\"\n"
        "touch \"$0.refused\"\n"
        "echo 'no such user' >&2\n"
        "exit 1\n");
    reset(sign_up(call, "Ann"));
    reset(sign_up(call, "Bob"));
    // The second run is given Bob's mail, so the refused one is not tried again ahead of it.
    EXPECT_THAT(when_written("sendmail.got"), HasSubstr("To: bob@example.org\n"));
    EXPECT_EQ(process->stop(SIGTERM), 0);
    const std::string& log = process->output();
    EXPECT_THAT(log, HasSubstr("sendmail printed on stderr: no such user\n"));
    EXPECT_THAT(log, HasSubstr("a mail failed: "));
    EXPECT_THAT(log, Not(HasSubstr("printed on stdout")));
}

// The first mail leaves a helper behind that holds the program's outputs open.
TEST_F(ProgramTest, SeesTheMailProgramEndWhereTheKernelRefusesPidfdOpen) {
    // The sleeping helper inherits stdout and stderr, so they do not reach their end when the
    // script exits. The service has to notice the exit itself, and Bob's mail shows that it did:
    // it must arrive within ten seconds, while the helper sleeps for sixty.
    start_with_sendmail(
        "[ -e \"$0.got\" ] && exec cat > \"$0.next\"\n"
        "cat > \"$0.got\"\n"
        "sleep 60 &\n"
        "echo $! > \"$0.helper\"\n",
        {.without_pidfd_open = true});
    // Mode 2 is a seccomp filter. Without this check the test would pass just as well with the
    // system call available.
    ASSERT_EQ(run("grep Seccomp: /proc/" + std::to_string(process->id()) + "/status"),
              "Seccomp:\t2\n");
    reset(sign_up(call, "Ann"));
    EXPECT_THAT(when_written("sendmail.got"), HasSubstr("To: ann@example.org\n"));
    reset(sign_up(call, "Bob"));
    EXPECT_THAT(when_written("sendmail.next"), HasSubstr("To: bob@example.org\n"));
    // Spares the helper the rest of its minute.
    run("kill $(cat sendmail.helper)");
    EXPECT_EQ(process->stop(SIGTERM), 0);
    EXPECT_THAT(process->output(), Not(HasSubstr("a mail failed")));
}

TEST_F(ProgramTest, AResetWhoseMailCannotBeWrittenLeavesNoFileBehind) {
    // The mapped root user and a private mount namespace allow a mount without privileges. Some
    // systems forbid this, and there the test is skipped.
    if (run("unshare -rm true 2>&1; echo $?") != "0\n") GTEST_SKIP() << "no user namespaces";
    const std::string outbox = data + "/outbox";
    // Has to exist beforehand as the place to mount on. The file system of 8k is filled by a file
    // of 8192 bytes, so no mail can be written to it.
    std::filesystem::create_directories(outbox);
    // The outbox alone on a small file system, full.
    start({}, {.through = {"unshare", "-rm", "sh", "-c",
                           "mount -t tmpfs -o size=8k tmpfs " + outbox + " && head -c 8192 " +
                               "/dev/zero > " + outbox + "/filler; exec \"$@\"",
                           "sh"}});
    const TestUser ann = sign_up(call, "Ann");
    EXPECT_EQ(Connection(port)
                  .get(signed_target(salt, "password_reset.php",
                                     kVersionField + tagged("email", ann.email)))
                  .status,
              500);
    // The mount exists only in the service's own namespace, so the folder is listed through that
    // process's root. The shell replaced itself by exec, so the process id is the service's.
    EXPECT_EQ(run("ls /proc/" + std::to_string(process->id()) + "/root" + outbox), "filler\n");
}

TEST_F(ProgramTest, StopsAtOnceWhileTheMailProgramHangsAndEndsIt) {
    // The shell replaces itself with sleep, so the process id it wrote down is that of the hanging
    // program.
    std::ofstream(folder.path / "sendmail") << "#!/bin/sh\necho $$ > \"$0.pid\"\nexec sleep 60\n";
    run("chmod +x sendmail");
    start({"--sendmail", folder.path / "sendmail"});
    const TestUser ann = sign_up(call, "Ann");
    // Hides the fixture's function of the same name, which is therefore called as
    // ProgramTest::reset below. The answer to this request is never read.
    Connection reset(port);
    reset.ask(
        signed_target(salt, "password_reset.php", kVersionField + tagged("email", ann.email)));
    // From here on the mail program is known to be running, so Bob's mail has to queue behind
    // Ann's.
    run("while [ ! -s sendmail.pid ]; do sleep 0.01; done");
    ASSERT_EQ(ProgramTest::reset(sign_up(call, "Bob")), "<error>0</error>");  // its mail waits
    const auto stopping = std::chrono::steady_clock::now();
    EXPECT_EQ(process->stop(SIGTERM), 0);
    // Far below the sixty seconds for which the program would sleep.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(10));
    // Signal 0 only asks whether the process exists.
    EXPECT_EQ(run("kill -0 $(cat sendmail.pid) 2>/dev/null || echo ended"), "ended\n");
    const std::string& log = process->output();
    EXPECT_THAT(log, HasSubstr("the service stopped"));
    // The first and last occurrence are the same when the text appears at most once. A second one
    // would mean that the waiting mail had started a program too.
    EXPECT_EQ(log.find("sendmail did not"), log.rfind("sendmail did not"))
        << "the waiting mail started no program";
}

TEST_F(ProgramTest, ServesTlsAndTellsBrowsersToKeepToIt) {
    start_tls("ec -pkeyopt ec_paramgen_curve:P-256");
    const std::string page = "://127.0.0.1:" + std::to_string(port) + "/privacy";
    EXPECT_THAT(run("curl -s --noproxy '*' --cacert cert https" + page), HasSubstr("<h1>Privacy"));
    // The same port asked without TLS must not give the page.
    EXPECT_THAT(run("curl -s --noproxy '*' http" + page), Not(HasSubstr("<h1>")));
    // The header has to come with answers of different kinds, to a page, an endpoint, an unknown
    // path and the root, and to a method other than GET. 31536000 seconds are 365 days.
    for (const char* path : {"/privacy", "/apps/login.php", "/nowhere", "/"}) {
        EXPECT_THAT(run("curl -s -i --noproxy '*' --cacert cert -X DELETE https://127.0.0.1:" +
                        std::to_string(port) + path),
                    HasSubstr("\r\nStrict-Transport-Security: max-age=31536000\r\n"))
            << path;
    }
}

TEST_F(ProgramTest, TakesOnlyAuthenticatedCiphersAtTls12) {
    // An elliptic curve key, since the suites below sign with ECDSA and could not be agreed on
    // with an RSA key.
    start_tls("ec -pkeyopt ec_paramgen_curve:P-256");
    const struct {
        const char* suite;
        bool taken;
    } cases[]{
        {"ECDHE-ECDSA-AES128-SHA", false},       {"ECDHE-ECDSA-AES256-SHA", false},
        {"ECDHE-ECDSA-AES128-SHA256", false},    {"ECDHE-ECDSA-AES128-GCM-SHA256", true},
        {"ECDHE-ECDSA-AES256-GCM-SHA384", true}, {"ECDHE-ECDSA-CHACHA20-POLY1305", true},
    };
    // The three refused suites use CBC with a separate MAC, the three taken ones are AEAD ciphers.
    // All six have forward secrecy, so that cannot be what decides.
    for (const auto& [suite, taken] : cases) {
        EXPECT_EQ(handshakes("-tls1_2 -cipher " + std::string(suite)), taken) << suite;
    }
    EXPECT_TRUE(handshakes("-tls1_3"));
}

TEST_F(ProgramTest, TakesOnlyTls12AndLaterWithForwardSecrecy) {
    // RSA, so that a key exchange without forward secrecy would be possible at all.
    start_tls("rsa:2048");
    // OpenSSL's higher security levels can keep the client itself from offering TLS 1.0 and 1.1,
    // and the refusal would then say nothing about the service.
    const std::string any_client = "DEFAULT:@SECLEVEL=0";  // the client would take old versions
    const struct {
        std::string options;
        bool taken;
    } cases[]{
        {"-tls1 -cipher " + any_client, false},
        {"-tls1_1 -cipher " + any_client, false},
        {"-tls1_2 -cipher AES128-SHA:" + any_client, false},
        {"-tls1_2 -cipher AES256-GCM-SHA384", false},
        {"-tls1_2 -cipher ECDHE-RSA-AES128-GCM-SHA256", true},
        {"-tls1_3", true},
    };
    // AES256-GCM-SHA384 is an authenticated cipher but exchanges keys by plain RSA, so its refusal
    // is about forward secrecy alone.
    for (const auto& [options, taken] : cases) {
        EXPECT_EQ(handshakes(options), taken) << options;
    }
}

TEST_F(ProgramTest, StopsAtADamagedStoreAndLeavesItAsItWas) {
    {
        // Closed at the end of the block, so that whole.db can be copied as a single file in each
        // case.
        Database whole(folder.path / "whole.db");
        // Counts from 1 to 2000 and inserts one user for each number, enough for the store to grow
        // past the 40 pages that the damage below asks for.
        whole.run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
            " INSERT INTO users (email, name, password_hash, avatar_id, rating)"
            " SELECT i || '@example.org', 'P' || i, 'none', 0, 1000 FROM n");
    }
    // Overwrites the page in the middle and leaves the length alone. With 60 pages it seeks to
    // page 30. A store of 40 pages or fewer makes the command fail instead of hitting some page
    // that matters in another way.
    const std::string page_overwritten =
        "pages=$(($(stat -c %s tresk.db) / 4096)); [ $pages -gt 40 ] &&"
        " head -c 4096 /dev/urandom | dd of=tresk.db bs=4096 seek=$((pages / 2)) conv=notrunc";
    const struct {
        const char* name;
        bool logged;         // with a write still in the write-ahead log
        std::string damage;  // to tresk.db, a copy of the whole store, in the data folder
    } cases[]{
        {"a page in the middle overwritten", false, page_overwritten},
        {"a page overwritten, with a write in the log", true, page_overwritten},
        {"the header zeroed", false, "dd if=/dev/zero of=tresk.db bs=100 count=1 conv=notrunc"},
        {"cut in half", false, "truncate -s $(($(stat -c %s tresk.db) / 2)) tresk.db"},
        {"a text file", false, "echo accounts > tresk.db"},
        {"empty", false, "truncate -s 0 tresk.db"},
        {"empty beside a log", false,
         "truncate -s 0 tresk.db && head -c 8192 /dev/urandom > tresk.db-wal"},
    };
    for (const auto& [name, logged, damage] : cases) {
        run("rm -rf data && mkdir data && cp whole.db data/tresk.db");
        if (logged) {
            SQLite::Database store(data + "/tresk.db", SQLite::OPEN_READWRITE);
            // Closing the last connection would normally copy the log into the database and delete
            // it; with this switch the update stays in tresk.db-wal.
            sqlite3_db_config(store.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            store.exec("UPDATE users SET rating = 1001 WHERE id = 11");
        }
        // The word is printed only if the damage was really done. The parentheses keep a damage
        // made of several commands together.
        ASSERT_EQ(run("cd data && (" + damage + ") >/dev/null 2>&1 && echo done"), "done\n")
            << name;
        // The index beside the log is SQLite's to rebuild.
        const std::string state = "cd data && ls && sha256sum tresk.db tresk.db-wal 2>/dev/null";
        // Holds the list of names as well as the checksums, so a file added, removed or renamed
        // shows up too. Cases without a log only lose an error message.
        const std::string before = run(state);

        ServiceProcess refused({"--data", data, "--port", "0"});
        EXPECT_EQ(refused.port(), 0) << name;
        // A process that came up after all gets SIGTERM, so that the test can report it and go on;
        // one that refused needs no signal and must have exited with 1.
        EXPECT_EQ(refused.stop(refused.port() ? SIGTERM : 0), 1) << name;
        EXPECT_THAT(refused.output(), HasSubstr(data + "/tresk.db is damaged")) << name;
        EXPECT_THAT(refused.output(), HasSubstr("\"Backing up\" in docs/service.md")) << name;
        EXPECT_EQ(run(state), before) << name;
    }
}

TEST_F(ProgramTest, SaysWhatIsWrongWithItsArguments) {
    // Keeps running through all cases, so that its port is taken when two of them ask for it.
    start();
    const std::string junk = folder.path / "junk";
    const std::string newer = folder.path / "newer";
    run("echo junk > junk; mkdir newer");
    // A valid store whose schema version is higher than the service knows. The temporary closes it
    // before the service opens it.
    Database(newer + "/tresk.db").run("PRAGMA user_version = 999");
    // Exit code 2 goes with arguments that are wrong in themselves, 1 with those that are well
    // formed but cannot be carried out, such as a port in use or an unreadable key, and 0 with a
    // request for information.
    const struct {
        std::vector<std::string> arguments;
        int exit_code;
        const char* says;
    } cases[]{
        {{"--help"}, 0, "Usage: tresk-service"},
        {{"--version"}, 0, version_line().data()},
        {{}, 2, "--data is missing"},
        {{"--data"}, 2, "--data needs a value"},
        {{"--date", data}, 2, "unknown option --date"},
        {{"--data", data, "--port", "70000"}, 2, "no such port"},
        {{"--data", data, "--per-address", "-1"}, 2, "no such number"},
        {{"--data", data, "--host", "0.0.0.0"}, 2, "--host 0.0.0.0 needs --site-url"},
        {{"--data", data, "--host", "0.0.0.0", "--site-url", "http://tresk.example.org"},
         2,
         "--host 0.0.0.0 needs --cert and --key, or --trusted-proxy"},
        // Taken behind a proxy, and then refused only because the port is in use.
        {{"--data", data, "--host", "0.0.0.0", "--site-url", "http://tresk.example.org",
          "--trusted-proxy", "127.0.0.1", "--port", std::to_string(port)},
         1,
         "cannot listen"},
        {{"--data", data, "--trusted-proxy", "proxy.example.org"}, 2, "no such address"},
        {{"--data", data, "--cert", junk}, 2, "go together"},
        {{"--data", data, "--port", std::to_string(port)}, 1, "cannot listen"},
        {{"--data", data, "--port", "0", "--cert", junk, "--key", junk + "?"}, 1, "cannot read"},
        {{"--data", data, "--port", "0", "--cert", junk, "--key", junk}, 1, "cannot start TLS"},
        {{"--data", junk, "--port", "0"}, 1, "junk"},
        {{"--data", newer, "--port", "0"}, 1, "newer version"},
    };
    for (const auto& [arguments, exit_code, says] : cases) {
        ServiceProcess refused(arguments);
        // Has to hold before the stop below, which sends no signal and so counts on a process that
        // ends by itself.
        ASSERT_EQ(refused.port(), 0) << says;
        EXPECT_EQ(refused.stop(0), exit_code) << says;
        EXPECT_THAT(refused.output(), HasSubstr(says));
    }
}

}  // namespace
}  // namespace tresk::service
