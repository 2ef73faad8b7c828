/*
 * Keeps every user's notices as rows of one table and turns them into tagged records for the app.
 * Rows are inserted by the service itself, and the inbox calls then list, mark or delete them for
 * the user of the call. Names and avatars of senders are joined in when the inbox is read, so they
 * follow later changes, while the text of a message stays as it was written.
 */
#include "service/Notices.h"

#include <array>
#include <ctime>

#include "core/InboxClass.h"
#include "core/Roster.h"
#include "service/Database.h"
#include "service/Players.h"

namespace tresk::service {
namespace {

// Shown as the sender of rows whose sender_id is NULL, which are the service's own.
constexpr int kServiceSender = 10;
constexpr int kPlainNotice = 1;
// Limits what get_inbox lists, not what is stored: older rows stay and still count in
// unread_count.
constexpr int kLongestInbox = 100;

// Rounds down to whole seconds and takes the day in UTC, whatever the zone of the machine: 0 s and
// 86399 s both give "Jan 01, 1970".
std::string date_text(Time time) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).count();
    std::tm date{};
    gmtime_r(&seconds, &date);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%b %d, %Y", &date);
    return text.data();
}

// A page makes the notice a link: its type changes and the address is added to the message. Site
// and page are joined as they stand, with no slash put between them.
std::string notice_record(const SQLite::Statement& row, const std::string& site_url) {
    const bool has_link = !row.isColumnNull("page");
    std::string message = row.getColumn("message").getString();
    if (has_link) message += " " + tagged("url", site_url + row.getColumn("page").getString());
    return tagged("i", row.getColumn("id").getInt()) +
           tagged("t", has_link ? InboxClass::kLink : kPlainNotice) +
           tagged("f", row.getColumn("sender").getInt()) +
           tagged("a", row.getColumn("avatar_id").getInt()) +
           tagged("d", row.getColumn("name").getString()) +
           tagged("b", row.getColumn("subject").getString()) + tagged("m", message) +
           tagged("r", date_text(Time(row.getColumn("received").getInt64()))) +
           tagged("s", row.getColumn("unread").getInt() ? InboxClass::kUnread : InboxClass::kRead);
}

}  // namespace

Notices::Notices(Database& database, Clock now, std::string site_url)
    : database_(database), now_(std::move(now)), site_url_(std::move(site_url)) {}

// Leaves sender_id NULL, so that get_inbox shows the service as the sender.
void Notices::welcome(int user_id) {
    database_.run(
        "INSERT INTO notices (user_id, subject, message, page, received) VALUES (?, ?, ?, ?, ?)",
        user_id, "Welcome to Tresk!",
        "Welcome! Join a public table or invite your friends with a game code, and see how far "
        "you can climb among the top rated players.",
        "top-rated/", now_());
}

// Only rows still stored are checked, so once the user deletes the notice, the same admirer can
// cause another.
void Notices::tell_of_new_friend(int user_id, const Player& admirer) {
    // Adding and removing a friend over and over must not fill an inbox.
    if (database_.number("SELECT 1 FROM notices WHERE user_id = ? AND sender_id = ?", user_id,
                         admirer.id)) {
        return;
    }
    database_.run(
        "INSERT INTO notices (user_id, sender_id, subject, message, received)"
        " VALUES (?, ?, ?, ?, ?)",
        user_id, admirer.id, "New friend", admirer.name + " added you as a friend.", now_());
}

int Notices::unread_count(int user_id) const {
    return database_.number("SELECT count(*) FROM notices WHERE user_id = ? AND unread", user_id);
}

std::string Notices::get_inbox(const Call& call) {
    // The outer join keeps notices without a user as sender; ifnull then fills in the service's id
    // and name. Ids give the order, newest first.
    auto rows = database_.query(
        "SELECT notices.*, ifnull(sender_id, ?) AS sender, ifnull(name, ?) AS name, avatar_id"
        " FROM notices LEFT JOIN users ON users.id = sender_id"
        " WHERE user_id = ? ORDER BY notices.id DESC LIMIT ?",
        kServiceSender, kServiceName, call.user_id, kLongestInbox);
    std::string records;
    while (rows.executeStep()) add_record(records, notice_record(rows, site_url_));
    return status_field(Status::Ok) + records;
}

std::string Notices::send_read_inbox(const Call& call) {
    // The user_id condition matters: an id from somebody else's inbox matches no row, just like
    // one that does not exist.
    const bool found = database_.run("UPDATE notices SET unread = 0 WHERE id = ? AND user_id = ?",
                                     call.number("i"), call.user_id);
    return status_field(found ? Status::Ok : Status::Failed);
}

// Removes the row for good, so a repeated call for the same id finds nothing.
std::string Notices::send_delete_inbox(const Call& call) {
    const bool found = database_.run("DELETE FROM notices WHERE id = ? AND user_id = ?",
                                     call.number("i"), call.user_id);
    return status_field(found ? Status::Ok : Status::Failed);
}

}  // namespace tresk::service
