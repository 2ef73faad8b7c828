/*
 * Maps the name of an endpoint to its handler and to the checks that come before it. find_endpoint
 * looks the name up in kEndpoints, and the entry's answer then tests the app's version, the sender
 * and, for writers, the account's pace, in that order. The first test that fails decides the
 * reply, and the handler does not run. A handler can therefore rely on call.user_id wherever its
 * entry names an id tag.
 */
#include "service/Endpoints.h"

#include <algorithm>

#include "service/Subjects.h"

namespace tresk::service {
namespace {

// The oldest version still served: 11 passes and 10 does not. A missing version reads as -1 and so
// counts as too old.
constexpr int kOldestAppVersion = 11;

// Makes a plain function out of a member of Subjects and one of its methods, so that the table can
// hold a function pointer: to<&S::logins, &Logins::login> calls subjects.logins.login(call).
template <auto subject, auto operation>
std::string to(Subjects& subjects, const Call& call) {
    return (subjects.*subject.*operation)(call);
}

std::string delete_user(Subjects& subjects, const Call& call) {
    // Comes first, while the account still exists, and is not undone whatever delete_user answers.
    subjects.withdraw(call.user_id);
    return subjects.accounts.delete_user(call);
}

std::string send_i_quit(Subjects& subjects, const Call& call) {
    subjects.withdraw(call.user_id);
    return status_field(Status::Ok);
}

// With no id tag, answer skips the lookup, note_seen and the pacing, and leaves call.user_id as it
// came.
constexpr Sender kAnybody{};
// Without has_key, it is enough that the account exists; no session key is read.
constexpr Sender kU{"u"};  // for what anybody may read about a user
constexpr Sender kLoggedIn{"user_id", true};
constexpr Sender kLoggedInU{"u", true};
// The second true makes each request count against the account's pace.
constexpr Sender kWriter{"user_id", true, true};

// How the tables and rooms answer a sender they cannot check; the rest answer Status::Failed.
constexpr Refusal kRefused{Status::Refused};
constexpr Refusal kLoggedOut{Status::LoggedOut};  // the app then asks for a new log-in
// The same number as kRefused, but sent in the field "e" instead of "error".
constexpr Refusal kRefusedPoll{Status::Refused, "e"};

using S = Subjects;

// clang-format off
constexpr Endpoint kEndpoints[]{
    {"login.php",              to<&S::logins, &Logins::login>,                  kAnybody,   "version", {}, Effort::Password},
    {"password_reset.php",     to<&S::logins, &Logins::password_reset>,         kAnybody,   "version", {}, Effort::Mail},
    {"new_user.php",           to<&S::accounts, &Accounts::new_user>,           kAnybody,   "version", {}, Effort::SignUp},
    {"update_user.php",        to<&S::accounts, &Accounts::update_user>,        kWriter,    "version", {}, Effort::Password},
    {"update_avatar.php",      to<&S::accounts, &Accounts::update_avatar>,      kWriter,    "version"},
    {"get_user_info.php",      to<&S::accounts, &Accounts::get_user_info>,      kLoggedInU, "v"},
    {"delete_user.php",        delete_user,                                     kWriter},

    {"get_friends.php",        to<&S::social, &Social::get_friends>,            kLoggedInU},
    {"get_blocked.php",        to<&S::social, &Social::get_blocked>,            kLoggedInU},
    {"send_search.php",        to<&S::social, &Social::send_search>,            kAnybody},
    {"send_add_friend.php",    to<&S::social, &Social::send_add_friend>,        kWriter},
    {"send_block_user.php",    to<&S::social, &Social::send_block_user>,        kWriter},
    {"send_remove_friend.php", to<&S::social, &Social::send_remove_friend>,     kWriter},
    {"send_remove_block.php",  to<&S::social, &Social::send_remove_block>,      kWriter},

    {"get_inbox.php",          to<&S::notices, &Notices::get_inbox>,            kLoggedInU},
    {"send_read_inbox.php",    to<&S::notices, &Notices::send_read_inbox>,      kWriter},
    {"send_delete_inbox.php",  to<&S::notices, &Notices::send_delete_inbox>,    kWriter},
    {"get_user_stats.php",     to<&S::statistics, &Statistics::get_user_stats>, kU},
    {"get_best_hand.php",      to<&S::statistics, &Statistics::get_best_hand>,  kU},

    {"get_select_table.php",   to<&S::tables, &PublicTables::get_select_table>, kLoggedInU, "",        kLoggedOut},
    {"enter_table.php",        to<&S::tables, &PublicTables::enter_table>,      kLoggedIn,  "version", kLoggedOut},
    {"waiting_check_in.php",   to<&S::tables, &PublicTables::waiting_check_in>, kLoggedInU, "",        kRefusedPoll},
    {"new_game.php",           to<&S::rooms, &Rooms::new_game>,                 kLoggedIn,  "version", kRefused},
    {"join_game.php",          to<&S::rooms, &Rooms::join_game>,                kLoggedIn,  "version", kRefused},
    {"pregame_check_in.php",   to<&S::rooms, &Rooms::pregame_check_in>,         kLoggedInU, "",        kRefusedPoll},
    {"start_game.php",         to<&S::rooms, &Rooms::start_game>,               kLoggedIn,  "",        kRefused},
    {"send_add_bot.php",       to<&S::rooms, &Rooms::send_add_bot>,             kLoggedIn,  "",        kRefused},
    {"send_remove_bot.php",    to<&S::rooms, &Rooms::send_remove_bot>,          kLoggedIn,  "",        kRefused},
    {"send_i_quit.php",        send_i_quit,                                     kWriter},
};
// clang-format on

}  // namespace

// Takes the call by value, because it fills in user_id before passing it on.
std::string Endpoint::answer(Subjects& subjects, Call call) const {
    if (!version_tag.empty() && call.number(version_tag) < kOldestAppVersion) {
        return status_field(Status::AppTooOld);
    }
    if (!sender.id_tag.empty()) {
        call.user_id = call.number(sender.id_tag);
        const bool known = sender.has_key
                               ? subjects.sessions.is_valid(call.user_id, call.text("sk"))
                               : subjects.players.has_account(call.user_id);
        // An unknown sender gets 4 in "error" from get_select_table.php, 1 in "e" from
        // waiting_check_in.php, and 9 in "error" where the table gives no refusal.
        if (!known) return status_field(refusal.status, refusal.tag);
        subjects.players.note_seen(call.user_id);
        // Comes after the key check, so that a request with a wrong key uses up none of the
        // account's allowance. Readers stop at the first operand and take nothing.
        if (sender.writes && !subjects.writes.take(call.user_id, subjects.now())) {
            return status_field(refusal.status, refusal.tag);
        }
    }
    return handler(subjects, call);
}

// The name must match exactly, case included; an unknown one gives null. The result points into a
// constant table, so it stays valid and nobody frees it.
const Endpoint* find_endpoint(std::string_view name) {
    const auto* found = std::ranges::find(kEndpoints, name, &Endpoint::name);
    return found == std::end(kEndpoints) ? nullptr : found;
}

}  // namespace tresk::service
