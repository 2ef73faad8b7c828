#include "service/Logins.h"

#include "service/Database.h"
#include "service/Sessions.h"
#include "service/UserText.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;

constexpr int kMailedPasswordLength = 14;
constexpr Time kMailedPasswordLife = 1h;

Mail reset_mail(const std::string& email, const std::string& password) {
    return {.to = email,
            .subject = "Your Tresk password",
            .body =
                "Log in to Tresk with this password, then choose a new one in your profile:"
                "\n\n    " +
                password +
                "\n\nIt works once, within an hour. If you did not ask for it, ignore this "
                "mail:\nyour own password still works.\n"};
}

}  // namespace

bool Logins::Tries::take(const std::string& account, const std::string& peer, Time now) {
    return per_peer.take(peer, now) && per_account.take(account, now);
}

void Logins::Tries::give_back(const std::string& account, const std::string& peer) {
    per_account.give_back(account);
    per_peer.give_back(peer);
}

Logins::Logins(Database& database, const PasswordHasher& hasher, Sessions& sessions, Random& random,
               Clock now, Mailer send_mail)
    : database_(database),
      hasher_(hasher),
      sessions_(sessions),
      random_(random),
      now_(std::move(now)),
      send_mail_(std::move(send_mail)),
      failed_logins_{.per_account = {10, 15min}, .per_peer = {100, 15min}},
      resets_{.per_account = {3, 1h}, .per_peer = {20, 1h}} {}

std::string Logins::login(const Call& call) {
    const std::string email = clean_address(call.text("email"));
    const std::string password = call.text("password");

    // A mailed password is too long to guess, so it also lets in a user whom somebody else's
    // guessing has locked out. It is asked for when the old one is lost, or known to somebody
    // else: every other log-in ends.
    if (const int user_id = use_mailed_password(email, password)) {
        sessions_.close_all(user_id);
        return open_session(user_id);
    }
    // The account's count is the sender's own, so that a stranger's guesses lock nobody out.
    // Counted in advance, or guesses sent all at once would all get through.
    const std::string account = email + ' ' + call.peer;
    if (!failed_logins_.take(account, call.peer, now_())) return status_field(Status::Failed);
    const int user_id = check_password(email, password);
    if (!user_id) return status_field(Status::Refused);
    failed_logins_.give_back(account, call.peer);
    return open_session(user_id);
}

std::string Logins::open_session(int user_id) {
    const std::string key = sessions_.open(user_id);
    auto user = database_.query("SELECT name, avatar_id FROM users WHERE id = ?", user_id);
    user.executeStep();
    return status_field(Status::Ok) + tagged("user_id", user_id) + tagged("sk", key) +
           tagged("display_name", user.getColumn("name").getString()) +
           tagged("avatar_id", user.getColumn("avatar_id").getInt());
}

std::string Logins::password_reset(const Call& call) {
    const std::string email = clean_address(call.text("email"));
    if (!resets_.take(email, call.peer, now_())) return status_field(Status::Failed);
    const int user_id = database_.number("SELECT id FROM users WHERE email = ?", email);
    if (!user_id) return status_field(Status::Refused);

    const std::string password = random_code(random_, kMailedPasswordLength);
    database_.run("INSERT OR REPLACE INTO resets VALUES (?, ?, ?)", user_id, quick_hash(password),
                  now_() + kMailedPasswordLife);
    send_mail_(reset_mail(email, password));
    return status_field(Status::Ok);
}

int Logins::check_password(const std::string& email, const std::string& password) const {
    auto user = database_.query("SELECT password_hash FROM users WHERE email = ?", email);
    if (!user.executeStep()) return 0;
    const std::string hash = user.getColumn(0).getString();
    user.reset();  // no statement stays open while others use the connection
    if (!hasher_.matches(hash, password)) return 0;
    // The password may have changed while we were hashing.
    return database_.number("SELECT id FROM users WHERE email = ? AND password_hash = ?", email,
                            hash);
}

int Logins::use_mailed_password(const std::string& email, const std::string& password) {
    const int user_id = database_.number(
        "SELECT id FROM users JOIN resets ON user_id = id"
        " WHERE email = ? AND resets.password_hash = ? AND expires > ?",
        email, quick_hash(password), now_());
    if (user_id) database_.run("DELETE FROM resets WHERE user_id = ?", user_id);
    return user_id;
}

}  // namespace tresk::service
