/*
 * Saves and loads preferences in a temporary folder and checks what survives damage, killed saves
 * and a full disk. Each call of open makes a new PreferencesFile on the same path, which stands
 * for a new start of the app, while its messages gather in reports. Several tests rely on when
 * such an object ends, since a save that failed is tried again at that point.
 */
#include "desktop/PreferencesFile.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <QDir>
#include <QTemporaryDir>
#include <csignal>

namespace tresk {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Values = Preferences::Values;

// While it lives, no file can grow beyond a few bytes.
class FullDisk {
  public:
    FullDisk() {
        // Without this, a write past the limit would end the process by the signal instead of
        // returning an error.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Lowers just the soft limit. The hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        const rlimit full{8, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

  private:
    rlimit before_{};
};

void write_file(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

struct PreferencesFileTest : testing::Test {
    PreferencesFile open() {
        return {path, [this](const std::string& message) { reports.push_back(message); }};
    }

    QTemporaryDir folder;
    // Built from folder, which therefore has to be declared first.
    QString path = folder.filePath("preferences.json");
    std::vector<std::string> reports;
};

TEST_F(PreferencesFileTest, GivesEveryValueBackWithItsType) {
    // Each value is one that a text format could easily change: 60.0f could return as an integer,
    // "12" as a number, and bytes that are no valid UTF-8, a leading order mark or a zero byte
    // could be lost.
    const Values values{{"lowest", INT_MIN},      {"whole float", 60.0f},
                        {"fraction", 0.1f},       {"digits", "12"s},
                        {"empty", ""s},           {"text", "Zoë \"♠\"\n\0<a>"s},
                        {"bytes", "\xff\0\xc3"s}, {"order mark", "\xef\xbb\xbfz"s},
                        {"nul first", "\0tail"s}, {"game", std::string(200'000, 'x')}};
    // A file that does not exist yet gives no values and, as the check of reports below shows, no
    // message either.
    EXPECT_TRUE(open().load().empty());
    open().save(values);
    EXPECT_EQ(open().load(), values);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(PreferencesFileTest, SetsEachUnreadableFileAsideAndKeepsTheNewestThree) {
    const QByteArrayList contents{R"({"cut": "of)", "", "[1]", R"({"unknown": true})", "{"};
    for (const QByteArray& content : contents) {
        write_file(path, content);
        PreferencesFile prefs = open();
        EXPECT_TRUE(prefs.load().empty());
        prefs.save({{"fresh", 1}});
    }
    EXPECT_EQ(std::ssize(reports), contents.size());
    for (int i = 0; i < contents.size(); ++i) {
        QFile aside(path + ".unreadable-" + QString::number(i + 1));
        // Five files are set aside under the numbers 1 to 5. The newest three stay, so i = 0 and 1
        // are gone and i = 2 to 4 exist.
        EXPECT_EQ(aside.exists(), i >= 2) << i + 1;
        if (aside.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(aside.readAll(), contents[i]);
        }
    }
}

// Only the app's own unfinished saves go: not what a person put beside the file.
TEST_F(PreferencesFileTest, AStartRemovesWhatAKilledSaveLeftAndNothingElse) {
    const QStringList left{"preferences.json.saving-a1B2c3", "preferences.json.saving-ZZ09xq"};
    // Near misses of the name of an unfinished save: without "saving", with another file's name in
    // front, or with more text after the six characters.
    QStringList kept{"preferences.json",        "preferences.json.backup",
                     "preferences.json.before", "preferences.json.a1B2c3",
                     "preferences.json.abc",    "preferences.json.unreadable-1",
                     "notes.saving-a1B2c3",     "preferences.json.saving-a1B2c3.txt"};
    open().save({{"score", 4}});
    // Skips the first name, preferences.json, which holds the score saved above.
    for (const QString& name : left + kept.mid(1)) write_file(folder.filePath(name), "{");
    EXPECT_EQ(open().load(), (Values{{"score", 4}}));
    kept.sort();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);
}

TEST_F(PreferencesFileTest, AFailedSaveKeepsTheOldFileIsReportedOnceAndIsRetriedAtExit) {
    {
        PreferencesFile prefs = open();
        prefs.save({{"score", 1}});
        {
            const FullDisk full;
            prefs.save({{"score", 2}});
            prefs.save({{"score", 3}});
        }
        // Two saves failed, but there is one message.
        EXPECT_THAT(reports, ElementsAre(HasSubstr("could not be saved")));
        EXPECT_EQ(open().load(), (Values{{"score", 1}}));
    }
    // The disk has room again when prefs ends, and its destructor writes the latest values, 3 and
    // not 2.
    EXPECT_EQ(open().load(), (Values{{"score", 3}}));
}

}  // namespace
}  // namespace tresk
