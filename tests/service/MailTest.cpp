/*
 * Runs the sendmail mailer against a shell script that hangs, and checks that the script and its
 * child are both gone after the time limit or a stop request. The script writes its process id to
 * a file, started() waits for that id, and group_runs() looks it up as a process group in /proc,
 * so the tests need Linux.
 */
#include "service/Mail.h"

#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "rig/TemporaryFolder.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;

// Whether a process of the group is still running (not only waiting to be reaped).
bool group_runs(int group) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        if (!std::isdigit(entry.path().filename().string().front())) continue;
        std::ifstream file(entry.path() / "stat");
        const std::string stat{std::istreambuf_iterator<char>(file), {}};
        char state = 0;
        int parent = 0;
        int its_group = 0;
        // The name stands in parentheses and may itself hold spaces or a `)`, so the fields are
        // counted from the last one. A process that ended since the listing leaves no text and is
        // skipped.
        const auto name_end = stat.rfind(')');
        if (name_end == std::string::npos) continue;
        std::istringstream(stat.substr(name_end + 1)) >> state >> parent >> its_group;
        if (its_group == group && state != 'Z') return true;
    }
    return false;
}

// A mail program that hangs, with a child of its own; it tells its id once it runs.
class HangingMailProgram : public testing::Test {
  protected:
    HangingMailProgram() {
        // The id is written after `sleep` has started, so whoever reads it knows that the child
        // exists too. The stream closes at the end of this statement; Linux refuses to run a file
        // that is still open for writing.
        std::ofstream(program) << "#!/bin/sh\nsleep 60 &\necho $$ > \"$0.pid\"\nwait\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    int started() const {
        int id = 0;
        for (int tries = 0; tries < 10'000 && !(std::ifstream(program.string() + ".pid") >> id);
             ++tries) {
            std::this_thread::sleep_for(1ms);
        }
        return id;
    }

    const TemporaryFolder folder;
    const std::filesystem::path program = folder.path / "sendmail";
    const Mail mail{.to = "ann@example.org", .subject = "Hello", .body = "Hello Ann"};
    const MailLog ignore = [](const std::string&) {};
};

TEST_F(HangingMailProgram, IsEndedWithWhatItStartedAtTheLimit) {
    // The empty stop token can't be triggered, which leaves the limit as the only way out.
    const Mailer send = sendmail_mailer(program, ignore, {}, 300ms);
    EXPECT_THROW(send(mail), std::runtime_error);
    EXPECT_FALSE(group_runs(started()));
}

TEST_F(HangingMailProgram, IsEndedAtOnceWhenTheServiceStops) {
    std::stop_source shutdown;
    const Mailer send = sendmail_mailer(program, ignore, shutdown.get_token());
    auto sending = std::async(std::launch::async, [&] { send(mail); });
    // Waiting for the id makes sure that the stop meets a running program.
    const int group = started();
    shutdown.request_stop();
    ASSERT_EQ(sending.wait_for(10s), std::future_status::ready) << "it waits for its limit";
    EXPECT_THROW(sending.get(), std::runtime_error);
    EXPECT_FALSE(group_runs(group));
}

}  // namespace
}  // namespace tresk::service
