/*
 * Compares lobby requests and the tick in a small and a large crowd, to show whether their cost
 * grows with rooms and users. A Lobby seeds a database with made-up users, opens rooms through the
 * service and then times calls against the running rig. For profiles and searches, a second,
 * read-only connection also times the queries in bare SQLite. measure_lobby() walks a table of
 * measurements, runs each in turn on both crowds and prints the medians and their ratio.
 */
#include "load/Lobby.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <span>

#include "core/Common.h"
#include "core/TextRules.h"
#include "rig/ServiceRig.h"
#include "rig/TemporaryFolder.h"
#include "service/Database.h"
#include "service/Secrets.h"
#include "service/Social.h"

namespace tresk {
namespace {

using Common::tagged;
using Microseconds = std::chrono::duration<double, std::micro>;

struct CrowdSize {
    int rooms = 0;
    int users = 0;
};
constexpr CrowdSize kSmallCrowd{10, 1'000};
constexpr CrowdSize kLargeCrowd{100'000, 1'000'000};

constexpr int kRounds = 5;
constexpr int kCallsPerRound = 200;
constexpr int kTurns = 3;

// A clock that stands still, so time brings nothing due while the figures are taken.
service::Time no_time() {
    return {};
}

// Two to five syllables, so that short names are common and long ones rare, as among people.
std::string made_up_name(std::mt19937& engine) {
    static constexpr std::array<const char*, 26> kSyllables{
        "an", "bo", "ca", "di", "el", "fa", "go", "ha", "is", "jo", "ka", "le", "mi",
        "na", "or", "pe", "qu", "ri", "sa", "tu", "ul", "vi", "wo", "xa", "yu", "ze"};
    // Both ends are included, hence the - 1.
    std::uniform_int_distribution<int> syllable(0, kSyllables.size() - 1);
    std::string name;
    // Each syllable has two letters, so names run from 4 to 10.
    for (int count = std::uniform_int_distribution(2, 5)(engine); count > 0; --count) {
        name += kSyllables.at(syllable(engine));
    }
    name.front() = static_cast<char>(std::toupper(name.front()));
    return name;
}

std::string key_of(int user_id) {
    return "key" + std::to_string(user_id);
}

// Users 11 and up, of whom the first `logged_in` have a session key.
std::vector<std::string> seed_users(const std::filesystem::path& file, int users, int logged_in) {
    { const service::Database schema(file); }
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction seeding(database);
    SQLite::Statement user(database,
                           "INSERT INTO users (email, name, folded_name, password_hash, avatar_id,"
                           " rating) VALUES (?, ?, ?, 'none', 0, ?)");
    SQLite::Statement session(database,
                              "INSERT INTO sessions (user_id, key_hash, used) VALUES (?, ?, ?)");
    // A fixed seed, and the same draws for each user whatever the crowd's size, so the first 1,000
    // users have the same names in both crowds. The searches rely on this to look for the same
    // text in each.
    std::mt19937 engine(1);
    std::vector<std::string> names;
    for (int i = 0; i < users; ++i) {
        names.push_back(made_up_name(engine));
        user.bind(1, "user" + std::to_string(i) + "@example.org");
        user.bind(2, names.back());
        user.bind(3, folded(names.back()));
        user.bind(4, std::uniform_int_distribution(800, 1200)(engine));
        user.exec();
        user.reset();
        if (i >= logged_in) continue;
        // Read before the session is inserted, since that insert would replace the last row id.
        const int id = static_cast<int>(database.getLastInsertRowid());
        session.bind(1, id);
        session.bind(2, service::quick_hash(key_of(id)));
        session.bind(3, std::int64_t{ServiceRig::kStart.count()});  // live, not expired
        session.exec();
        session.reset();
    }
    seeding.commit();
    return names;
}

// The middle figure, so that one disturbed round does not count: index 2 of five, index 1 of
// three. With an even number it is the upper of the middle two, and with none at() throws.
Microseconds median(std::vector<Microseconds> figures) {
    std::ranges::sort(figures);
    return figures.at(figures.size() / 2);
}

// Hands `work` a number that runs on through the rounds, 0 to 999, so that calls can differ in
// user or address: call 7 of round 2 is 407. The time is averaged within a round, and the median
// is taken over the rounds.
template <typename Work>
Microseconds median_per_call(Work work) {
    std::vector<Microseconds> rounds;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < kCallsPerRound; ++call) work(round * kCallsPerRound + call);
        rounds.push_back((std::chrono::steady_clock::now() - start) / kCallsPerRound);
    }
    return median(rounds);
}

class Lobby {
  public:
    // seed_users() fills the file while names_ is initialised, before rig_ and bare_ open it, so
    // the order of the members below must stay.
    Lobby(CrowdSize size, const std::filesystem::path& file)
        : size_(size),
          names_(seed_users(file, size.users, size.rooms + kCallsPerRound * kRounds)),
          rig_(no_time, 1, file),
          bare_(file.string(), SQLite::OPEN_READONLY) {
        for (int host = kFirstId; host < kFirstId + size.rooms; ++host) {
            // Rooms are opened by requests and not written to the file, so the service comes to
            // hold them as it does in use.
            const std::string room = rig_.call("new_game.php", new_game_fields(user(host)));
            codes_.push_back(Common::get_xml_data(room, "game_code"));
        }
    }

    // Each from a user of its own.
    Microseconds new_game() {
        return over_calls("new_game.php",
                          [&](int call) { return new_game_fields(user(visitor(call))); });
    }
    // One user goes back and forth between two rooms, and so leaves a seat each time.
    Microseconds join_game() {
        return over_calls("join_game.php", [&](int call) {
            // Even calls go to the first room and odd ones to the second, so a crowd needs at
            // least two rooms.
            return join_game_fields(user(visitor(0)), codes_.at(call % 2));
        });
    }
    Microseconds get_user_info() {
        return over_calls("get_user_info.php", [&](int call) {
            return "<v>11</v>" + user(visitor(call)).u() + "<s>1</s>";
        });
    }
    Microseconds send_search(const std::string& text) {
        // Signed once, outside the timing, as the address is the same for each call.
        const std::string search =
            signed_target(rig_.settings.salt, "send_search.php", tagged("q", text));
        return median_per_call([&](int) { rig_.get(search); });
    }
    Microseconds tick() {
        return median_per_call([&](int) { rig_.service.tick(); });
    }

    // What the service asks of SQLite for "get_user_info.php" and "send_search.php".
    Microseconds bare_user_info() {
        // Both statements are prepared before the timing starts, so it covers only binding and
        // running them.
        SQLite::Statement user(bare_, "SELECT * FROM users WHERE id = ?");
        SQLite::Statement unread(bare_,
                                 "SELECT count(*) FROM notices WHERE user_id = ? AND unread");
        return median_per_call([&](int call) {
            for (SQLite::Statement* query : {&user, &unread}) {
                // For each call number, the same user as in get_user_info().
                query->bind(1, visitor(call));
                run(*query);
            }
        });
    }
    Microseconds bare_search(const std::string& text) {
        SQLite::Statement search(bare_, service::kSearchSql);
        return median_per_call([&](int) {
            search.bind(1, folded(text));
            search.bind(2, service::kSearchResults);
            run(search);
        });
    }
    // The larger crowd may fill the page where the smaller finds one or two.
    int found(const std::string& text) {
        SQLite::Statement search(bare_, service::kSearchSql);
        search.bind(1, folded(text));
        search.bind(2, service::kSearchResults);
        int rows = 0;
        while (search.executeStep()) ++rows;
        return rows;
    }

    // Of the first names, which both crowds have: a short one, which many share, and a long one.
    std::string common_name() const {
        // The shortest of the ten; on a tie the first one is taken.
        return *std::ranges::min_element(first_names(), {}, &std::string::size);
    }
    std::string rare_name() const {
        return *std::ranges::max_element(first_names(), {}, &std::string::size);
    }

  private:
    static constexpr int kFirstId = 11;

    static void run(SQLite::Statement& query) {
        // SQLite finds rows as it is stepped, so stopping early would leave out part of the cost.
        // The reset then lets the statement be bound again.
        while (query.executeStep()) {
        }
        query.reset();
    }
    // first(10) needs at least ten names, so a crowd may not have fewer users.
    std::span<const std::string> first_names() const { return std::span(names_).first(10); }
    // Visitors come after the hosts, so that none has a room from the start: with 100,000 rooms,
    // call 0 is user 100,011.
    int visitor(int call) const { return kFirstId + size_.rooms + call; }
    // The key has to match the one whose hash seed_users() stored.
    TestUser user(int id) const { return {.id = id, .key = key_of(id)}; }
    // The addresses are signed beforehand.
    template <typename Fields>
    Microseconds over_calls(std::string_view endpoint, Fields fields_of) {
        // One address for each number that median_per_call() will pass, 1,000 in all.
        std::vector<std::string> targets;
        for (int call = 0; call < kRounds * kCallsPerRound; ++call) {
            targets.push_back(signed_target(rig_.settings.salt, endpoint, fields_of(call)));
        }
        return median_per_call([&](int call) { rig_.get(targets.at(call)); });
    }

    CrowdSize size_;
    std::vector<std::string> names_;
    ServiceRig rig_;
    SQLite::Database bare_;
    std::vector<std::string> codes_;
};

}  // namespace

void measure_lobby() {
    const TemporaryFolder folder;
    Lobby small(kSmallCrowd, folder.path / "small.db");
    Lobby large(kLargeCrowd, folder.path / "large.db");
    const struct {
        const char* what;
        Microseconds (*measure)(Lobby&);
        // Null in the rows that give none; the printing below then leaves out the SQLite columns.
        Microseconds (*bare)(Lobby&);
    } rows[]{
        {"new_game", [](Lobby& lobby) { return lobby.new_game(); }},
        {"join_game", [](Lobby& lobby) { return lobby.join_game(); }},
        {"get_user_info", [](Lobby& lobby) { return lobby.get_user_info(); },
         [](Lobby& lobby) { return lobby.bare_user_info(); }},
        {"send_search, a common name",
         [](Lobby& lobby) { return lobby.send_search(lobby.common_name()); },
         [](Lobby& lobby) { return lobby.bare_search(lobby.common_name()); }},
        {"send_search, a rare name",
         [](Lobby& lobby) { return lobby.send_search(lobby.rare_name()); },
         [](Lobby& lobby) { return lobby.bare_search(lobby.rare_name()); }},
        {"send_search, one letter", [](Lobby& lobby) { return lobby.send_search("k"); },
         [](Lobby& lobby) { return lobby.bare_search("k"); }},
        {"a tick with nothing due", [](Lobby& lobby) { return lobby.tick(); }},
    };
    std::printf(
        "Lobby requests without the network, in microseconds, among %d rooms and %d users"
        " | among %d rooms and %d users | ratio (goal: under 2) | bare SQLite in each\n",
        kSmallCrowd.rooms, kSmallCrowd.users, kLargeCrowd.rooms, kLargeCrowd.users);
    for (const auto& row : rows) {
        // In turns, so that a busy machine slows both alike.
        std::vector<Microseconds> smaller, larger;
        for (int turn = 0; turn < kTurns; ++turn) {
            smaller.push_back(row.measure(small));
            larger.push_back(row.measure(large));
        }
        const Microseconds one = median(smaller);
        const Microseconds other = median(larger);
        // The ratio is large over small: 200 and 300 microseconds print 1.50.
        std::printf("  %-28s %9.1f %9.1f %6.2f", row.what, one.count(), other.count(), other / one);
        if (row.bare) std::printf(" %9.1f %9.1f", row.bare(small).count(), row.bare(large).count());
        std::printf("\n");
    }
    // The names come from the small crowd, and the large one has them too, so both counts are for
    // the same text.
    for (const auto& [what, text] : {std::pair("a common name", small.common_name()),
                                     std::pair("a rare name", small.rare_name())}) {
        std::printf("  send_search for %s (%s) finds %d and %d\n", what, text.c_str(),
                    small.found(text), large.found(text));
    }
}

}  // namespace tresk
