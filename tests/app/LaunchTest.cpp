/*
 * Checks what the program does before a table is ever shown: reading its options, refusing bad
 * settings and keeping a profile to a single window. Two tests call the parser and the profile
 * folder within this process. The other two go through run_tresk(), which starts the built program
 * and gathers its exit code and both output streams for the test to judge.
 */
#include <gmock/gmock.h>
#include <QProcess>
#include <QTemporaryDir>

#include "app/launch/CommandLine.h"
#include "app/launch/ProfileFolder.h"

namespace tresk {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct Outcome {
    int exit_code;
    std::string output;
    std::string errors;
};

// The real program, with no display and nothing but these variables.
Outcome run_tresk(const QStringList& arguments, const QStringList& variables = {}) {
    // A home for this run alone, removed when the function returns, so no run sees settings left
    // behind by another.
    const QTemporaryDir home;
    QProcess process;
    // env reads NAME=value words up to the first other word, which it takes for the program, so
    // the variables have to come before TRESK_PROGRAM and the arguments after it.
    process.start(
        "env", QStringList{"-i", "HOME=" + home.path()} << variables << TRESK_PROGRAM << arguments);
    EXPECT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(Launch, ReadsItsOptions) {
    const CommandLine line = parse_command_line({"tresk", "--meld-bench", "--profile", "a b"});
    EXPECT_EQ(line.profile, "a b");
    EXPECT_TRUE(line.meld_bench);
    EXPECT_FALSE(line.verbose);
}

TEST(Launch, HelpAndVersionNeedNeitherDisplayNorGoodSettings) {
    for (const auto& [option, start] :
         {std::pair{"--help", "Usage: tresk"}, std::pair{"--version", "Tresk 1."}}) {
        const Outcome outcome = run_tresk({option}, {"TRESK_SALT=bad"});
        EXPECT_EQ(outcome.exit_code, 0);
        EXPECT_THAT(outcome.output, StartsWith(start));
    }
}

TEST(Launch, AMistakeGivesOneClearLine) {
    // A complaint about the display means that the arguments and settings were accepted first,
    // since these runs have no display. So https passes, and plain http to the loopback address
    // [::1], but not http to a host whose name merely begins with 127.0.0.1.
    const struct {
        QStringList arguments;
        QStringList variables;
        const char* complaint;
    } mistakes[] = {
        {{}, {}, "display"},
        {{}, {"TRESK_SERVICE_URL=https://example.org/apps"}, "display"},
        {{}, {"TRESK_SERVICE_URL=http://[::1]:1/"}, "display"},
        {{"--fast"}, {}, "fast"},
        {{"--profile"}, {}, "--profile"},
        {{"stray"}, {}, "stray"},
        {{}, {"TRESK_SERVICE_URL=example.org/apps"}, "TRESK_SERVICE_URL"},
        {{}, {"TRESK_SERVICE_URL=http://127.0.0.1.example.org/"}, "must use https"},
        {{}, {"TRESK_SITE_URL=https://example.org/?page="}, "TRESK_SITE_URL"},
        {{}, {"TRESK_STORE_URL=file:///bin/sh"}, "TRESK_STORE_URL"},
        {{}, {"TRESK_SALT=short"}, "TRESK_SALT"},
    };
    for (const auto& mistake : mistakes) {
        const Outcome outcome = run_tresk(mistake.arguments, mistake.variables);
        EXPECT_EQ(outcome.exit_code, 1) << mistake.complaint;
        EXPECT_THAT(outcome.errors, HasSubstr(mistake.complaint));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

TEST(Launch, AProfileServesOneWindowAtATime) {
    const QTemporaryDir folder;
    {
        const ProfileFolder ann(folder.filePath("players/ann"));
        EXPECT_THROW(ProfileFolder(folder.filePath("players/ann")), std::runtime_error);
        EXPECT_NO_THROW(ProfileFolder(folder.filePath("players/bob")));
    }
    // The folder was released when ann left the block above, so the same path opens again.
    EXPECT_NO_THROW(ProfileFolder(folder.filePath("players/ann")));
    // /dev/null is no directory, so nothing can be created beneath it, whatever rights the test
    // runs with.
    EXPECT_THROW(ProfileFolder("/dev/null/ann"), std::runtime_error);
}

}  // namespace
}  // namespace tresk
