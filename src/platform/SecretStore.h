#pragma once

#include <optional>
#include <string>

namespace tresk {

// The device's protected store. It holds the app's one credential, the session key.
class SecretStore {
  public:
    virtual ~SecretStore() = default;

    virtual std::optional<std::string> session_key() const = 0;
    virtual void set_session_key(const std::string& key) = 0;
    virtual void remove_session_key() = 0;
};

}  // namespace tresk
