#include "service/Logins.h"

#include "service/Database.h"
#include "service/Sessions.h"
#include "service/UserText.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;

constexpr int kMailedPasswordLength = 14;
constexpr Time kMailedPasswordLife = 1h;
constexpr int kKnownPeers = 8;  // per account: the owner's devices and networks

Mail reset_mail(const std::string& email, const std::string& password, const Call& call) {
    return {.to = email,
            .subject = "Your Tresk password",
            .body =
                "Log in to Tresk with this password, then choose a new one in your profile:"
                "\n\n    " +
                password +
                "\n\nIt works once, within an hour. If you did not ask for it, ignore this "
                "mail:\nyour own password still works.\n",
            .secret = password,
            .asked_by = call.networks};
}

}  // namespace

bool Logins::Tries::take(const std::string& account, const std::string& peer, bool anywhere,
                         Time now) {
    return per_peer.take(peer, now) && per_account_and_peer.take(account + ' ' + peer, now) &&
           (!anywhere || per_account.take(account, now));
}

void Logins::Tries::give_back(const std::string& account, const std::string& peer, bool anywhere) {
    if (anywhere) per_account.give_back(account);
    per_account_and_peer.give_back(account + ' ' + peer);
    per_peer.give_back(peer);
}

Logins::Logins(Database& database, const PasswordHasher& hasher, Sessions& sessions,
               RateLimit& password_uses, Random& random, Clock now, Mailer send_mail)
    : database_(database),
      hasher_(hasher),
      sessions_(sessions),
      password_uses_(password_uses),
      random_(random),
      now_(std::move(now)),
      send_mail_(std::move(send_mail)),
      failed_logins_{
          .per_account_and_peer = {10, 15min}, .per_peer = {100, 15min}, .per_account = {20, 1h}},
      resets_{.per_account_and_peer = {3, 1h}, .per_peer = {20, 1h}, .per_account = {10, 1h}} {}

std::string Logins::login(const Call& call) {
    const std::string email = clean_address(call.text("email"));
    const std::string password = call.text("password");

    // A mailed password is too long to guess, so it also lets in a user whom somebody else's
    // guessing has locked out. It is asked for when the old one is lost, or known to somebody
    // else: every other log-in ends.
    if (const int user_id = use_mailed_password(email, password)) {
        sessions_.close_all(user_id);
        return open_session(user_id, call.peer);
    }
    // Counted in advance, or guesses sent all at once would all get through. Strangers share one
    // count per account, which spares the addresses that the owner has logged in from.
    const Account account = find(email);
    const bool stranger = !is_known(account.id, call.peer);
    if (!failed_logins_.take(email, call.peer, stranger, now_())) {
        return status_field(Status::Failed);
    }
    const std::string uses_key = std::to_string(account.id);
    if (account.id && !password_uses_.take(uses_key, now_())) {
        failed_logins_.give_back(email, call.peer, stranger);
        return status_field(Status::Failed);
    }
    const int user_id = check_password(account, email, password);
    if (!user_id) {
        if (account.id) password_uses_.give_back(uses_key);
        return status_field(Status::Refused);
    }
    failed_logins_.give_back(email, call.peer, stranger);
    return open_session(user_id, call.peer);
}

std::string Logins::open_session(int user_id, const std::string& peer) {
    auto change = database_.transaction();
    database_.run("INSERT OR REPLACE INTO known_addresses (user_id, address) VALUES (?, ?)",
                  user_id, peer);
    database_.run(
        "DELETE FROM known_addresses WHERE id IN (SELECT id FROM known_addresses"
        " WHERE user_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        user_id, kKnownPeers);
    const std::string key = sessions_.open(user_id);
    change.commit();
    auto user = database_.query("SELECT name, avatar_id FROM users WHERE id = ?", user_id);
    user.executeStep();
    return status_field(Status::Ok) + tagged("user_id", user_id) + tagged("sk", key) +
           tagged("display_name", user.getColumn("name").getString()) +
           tagged("avatar_id", user.getColumn("avatar_id").getInt());
}

bool Logins::is_known(int user_id, const std::string& peer) const {
    return database_.number("SELECT 1 FROM known_addresses WHERE user_id = ? AND address = ?",
                            user_id, peer);
}

std::string Logins::password_reset(const Call& call) {
    const std::string email = clean_address(call.text("email"));
    const int user_id = database_.number("SELECT id FROM users WHERE email = ?", email);
    // As with failed log-ins, strangers cannot spend the owner's resets.
    const bool stranger = !is_known(user_id, call.peer);
    if (!resets_.take(email, call.peer, stranger, now_())) return status_field(Status::Failed);
    if (!user_id) return status_field(Status::Refused);

    const std::string password = random_code(random_, kMailedPasswordLength);
    const std::string hash = quick_hash(password);
    database_.run("INSERT INTO resets VALUES (?, ?, ?)", user_id, hash,
                  now_() + kMailedPasswordLife);
    try {
        send_mail_(reset_mail(email, password, call));
    } catch (const MailQueueFull&) {
        // Nothing was done, so nothing is left and no try is spent.
        database_.run("DELETE FROM resets WHERE user_id = ? AND password_hash = ?", user_id, hash);
        resets_.give_back(email, call.peer, stranger);
        return status_field(Status::Failed);
    }
    return status_field(Status::Ok);
}

Logins::Account Logins::find(const std::string& email) {
    auto user = database_.query("SELECT id, password_hash FROM users WHERE email = ?", email);
    if (!user.executeStep()) return {};
    return {.id = user.getColumn(0).getInt(), .password_hash = user.getColumn(1).getString()};
}

int Logins::check_password(const Account& account, const std::string& email,
                           const std::string& password) const {
    // An unknown address costs a hash too, or the time of the answer tells who has an account.
    if (!account.id) {
        hasher_.hash(password);
        return 0;
    }
    if (!hasher_.matches(account.password_hash, password)) return 0;
    // The password may have changed while we were hashing.
    return database_.number("SELECT id FROM users WHERE email = ? AND password_hash = ?", email,
                            account.password_hash);
}

int Logins::use_mailed_password(const std::string& email, const std::string& password) {
    const std::string hash = quick_hash(password);
    const int user_id = database_.number(
        "SELECT id FROM users JOIN resets ON user_id = id"
        " WHERE email = ? AND resets.password_hash = ? AND expires > ?",
        email, hash, now_());
    if (user_id) {
        database_.run(
            "DELETE FROM resets WHERE user_id = ? AND (password_hash = ? OR expires <= ?)", user_id,
            hash, now_());
    }
    return user_id;
}

}  // namespace tresk::service
