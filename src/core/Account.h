#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tresk {

class Preferences;
class Random;
class SecretStore;

constexpr std::string_view kDefaultPlayerName = "Player";

// The fields that say who sends a request: the user id in `id_tag`, and beside it the key that
// proves it.
std::string sender_fields(std::string_view id_tag, int user_id, std::string_view session_key);

// The log-in and profile that the device has stored. It holds nothing itself: make one anywhere.
class Account {
  public:
    Account(Preferences& prefs, SecretStore& secrets) : prefs_(prefs), secrets_(secrets) {}

    std::optional<int> user_id() const;
    std::optional<std::string> session_key() const;
    // For the requests that go out even when no key is stored.
    std::string session_key_or_stars() const;
    // The sender fields of this device; the id is -1 without one.
    std::string sender_fields(std::string_view id_tag) const;

    void log_in(int user_id, const std::string& session_key);
    // The name and the avatar stay, for offline play.
    void log_out();

    std::string player_name() const;
    void set_player_name(std::string name);
    int avatar_id() const;
    void set_avatar_id(int avatar_id);

    // Drawn and stored the first time it is asked for.
    std::string device_id(Random& random);

    // Where the log-in and the profile lead back to. Taking it deletes it.
    void set_last_scene(std::string scene);
    std::string take_last_scene(std::string_view fallback);

  private:
    Preferences& prefs_;
    SecretStore& secrets_;
};

}  // namespace tresk
