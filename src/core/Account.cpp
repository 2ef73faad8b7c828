/*
 * Reads and writes the player's stored log-in and profile. The session key goes to the secret
 * store and the rest to the preferences; as nothing is cached here, Accounts made over the same
 * stores agree.
 */
#include "core/Account.h"

#include "core/Common.h"
#include "core/PrefKeys.h"
#include "platform/Preferences.h"
#include "platform/SecretStore.h"

namespace tresk {
namespace {

constexpr int kDeviceIdLength = 12;

}  // namespace

std::string sender_fields(std::string_view id_tag, int user_id, std::string_view session_key) {
    return Common::tagged(id_tag, user_id) + Common::tagged("sk", session_key);
}

std::optional<int> Account::user_id() const {
    // Asks first, so that a missing id is not taken for a number.
    if (!prefs_.has(pref::kUserId)) return std::nullopt;
    return prefs_.get_int(pref::kUserId);
}

std::optional<std::string> Account::session_key() const {
    return secrets_.session_key();
}

std::string Account::session_key_or_stars() const {
    return session_key().value_or("********");
}

std::string Account::sender_fields(std::string_view id_tag) const {
    // Qualified, as the member of the same name hides the free function.
    return tresk::sender_fields(id_tag, user_id().value_or(-1), session_key_or_stars());
}

void Account::log_in(int user_id, const std::string& session_key) {
    // The launch looks for this id to decide whether to wait for the keyring, so a key stored
    // without it would not be waited for.
    prefs_.set_int(pref::kUserId, user_id);
    secrets_.set_session_key(session_key);
}

void Account::log_out() {
    prefs_.remove(pref::kUserId);
    secrets_.remove_session_key();
}

std::string Account::player_name() const {
    return prefs_.get_string(pref::kPlayerName, kDefaultPlayerName);
}

void Account::set_player_name(std::string name) {
    prefs_.set_string(pref::kPlayerName, std::move(name));
}

int Account::avatar_id() const {
    return prefs_.get_int(pref::kAvatarIndex);
}

void Account::set_avatar_id(int avatar_id) {
    prefs_.set_int(pref::kAvatarIndex, avatar_id);
}

std::string Account::device_id(Random& random) {
    // Random is used just when no id is stored; later calls read back the same one.
    if (!prefs_.has(pref::kDeviceId)) {
        prefs_.set_string(pref::kDeviceId, Common::rand_string(random, kDeviceIdLength));
    }
    return prefs_.get_string(pref::kDeviceId);
}

void Account::set_last_scene(std::string scene) {
    prefs_.set_string(pref::kLastScene, std::move(scene));
}

std::string Account::take_last_scene(std::string_view fallback) {
    // Must be read before the removal. A second call gets the fallback.
    std::string scene = prefs_.get_string(pref::kLastScene, fallback);
    prefs_.remove(pref::kLastScene);
    return scene;
}

}  // namespace tresk
