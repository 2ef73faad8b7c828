#include "service/Accounts.h"

#include "core/TextRules.h"
#include "service/Database.h"
#include "service/Notices.h"
#include "service/Players.h"
#include "service/Sessions.h"
#include "service/Uploads.h"
#include "service/UserText.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;

constexpr Time kSignUpWindow = 1h;

}  // namespace

Accounts::Accounts(Database& database, const PasswordHasher& hasher, Sessions& sessions,
                   RateLimit& password_uses, Uploads& uploads, Notices& notices, Clock now,
                   MailRecall recall_mail, int sign_ups_per_address)
    : database_(database),
      hasher_(hasher),
      sessions_(sessions),
      password_uses_(password_uses),
      uploads_(uploads),
      notices_(notices),
      now_(std::move(now)),
      recall_mail_(std::move(recall_mail)),
      sign_ups_(sign_ups_per_address, kSignUpWindow) {}

std::string Accounts::new_user(const Call& call) {
    const std::optional<std::string> name = accepted_name(call.text("display_name"));
    const std::string email = clean_address(call.text("email"));
    const std::string password = call.text("password");
    if (email.empty()) return status_field(Status::BadAddress);
    if (!name || !is_acceptable_password(password)) {
        return status_field(Status::Failed);
    }
    // All before the hash, which is what a flood of sign-ups is after. Refused tries count too,
    // or one sender could test any number of addresses.
    if (!sign_ups_.take(call.networks, now_())) return status_field(Status::Failed);
    if (is_taken(email)) return status_field(Status::Refused);

    const std::string hash = hasher_.hash(password);
    if (is_taken(email)) return status_field(Status::Refused);  // taken while we were hashing
    auto change = database_.transaction();
    database_.run(
        "INSERT INTO users (email, name, folded_name, password_hash, avatar_id, rating)"
        " VALUES (?, ?, ?, ?, 0, ?)",
        email, *name, folded(*name), hash, kFirstRating);
    const int user_id = database_.last_id();
    // The device may remember a picture that has been deleted since, or somebody else's.
    show_avatar(user_id, call.number("avatar_id"));
    const std::string key = sessions_.open(user_id);
    notices_.welcome(user_id);
    change.commit();
    return status_field(Status::Ok) + tagged("user_id", user_id) + tagged("sk", key);
}

std::string Accounts::get_user_info(const Call& call) {
    auto user = database_.query("SELECT * FROM users WHERE id = ?", call.user_id);
    user.executeStep();
    // Only the user may ask, but a log of the answers should not show the address either.
    return status_field(Status::Ok) +
           tagged("email", masked_address(user.getColumn("email").getString())) +
           tagged("display_name", user.getColumn("name").getString()) +
           tagged("avatar_id", user.getColumn("avatar_id").getInt()) +
           tagged("nm", notices_.unread_count(call.user_id));
}

std::string Accounts::update_user(const Call& call) {
    const std::optional<std::string> name = accepted_name(call.text("display_name"));
    const std::string password = call.text("password");
    if (!name || !is_acceptable_password(password)) {
        return status_field(Status::Failed);
    }
    if (!password_uses_.take(std::to_string(call.user_id), now_())) {
        return status_field(Status::Failed);
    }

    const std::string hash = hasher_.hash(password);
    const std::string key = call.text("sk");
    // Another device may have changed the password while we were hashing.
    if (!sessions_.is_valid(call.user_id, key)) return status_field(Status::Failed);
    auto change = database_.transaction();
    database_.run("UPDATE users SET name = ?, folded_name = ?, password_hash = ? WHERE id = ?",
                  *name, folded(*name), hash, call.user_id);
    database_.run("DELETE FROM resets WHERE user_id = ?", call.user_id);
    sessions_.close_others(call.user_id, key);
    change.commit();
    return status_field(Status::Ok);
}

std::string Accounts::update_avatar(const Call& call) {
    const bool shown = show_avatar(call.user_id, call.number("avatar_id"));
    return status_field(shown ? Status::Ok : Status::Failed);
}

std::string Accounts::delete_user(const Call& call) {
    auto user = database_.query("SELECT email FROM users WHERE id = ?", call.user_id);
    user.executeStep();
    const std::string email = user.getColumn(0).getString();
    user.reset();
    auto change = database_.transaction();
    uploads_.remove_those_of(call.user_id);
    sessions_.close_all(call.user_id);  // the rows would go by cascade, but not the keys in memory
    database_.run("DELETE FROM users WHERE id = ?", call.user_id);
    change.commit();
    if (recall_mail_) recall_mail_(email);  // the address must go, and its mailed passwords
    return status_field(Status::Ok);
}

bool Accounts::show_avatar(int user_id, int avatar_id) {
    if (!uploads_.claim(avatar_id, user_id)) return false;
    database_.run("UPDATE users SET avatar_id = ? WHERE id = ?", avatar_id, user_id);
    uploads_.keep_few_of(user_id);  // the one shown before may be old
    return true;
}

bool Accounts::is_taken(const std::string& email) {
    return database_.number("SELECT 1 FROM users WHERE email = ?", email);
}

}  // namespace tresk::service
