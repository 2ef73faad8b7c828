#pragma once

#include <QObject>
#include <functional>

#include "platform/DebugLog.h"
#include "platform/SecretStore.h"

namespace QKeychain {
class Job;
}

namespace tresk {

// Answers from memory, and keeps the desktop's keyring up to date in the background.
// Without a keyring the key lasts until the app ends.
class Keychain final : public SecretStore {
  public:
    // `entry` tells this player's key from those of other profiles.
    Keychain(QString entry, DebugLog& log) : entry_(std::move(entry)), log_(log) {}
    // Waits a little for a change that is still on its way.
    ~Keychain() override;

    // Fetches the stored key. A locked keyring answers only when the user has.
    void read(std::function<void()> done);

    std::optional<std::string> session_key() const override { return key_; }
    void set_session_key(const std::string& key) override;
    void remove_session_key() override;

  private:
    void run(QKeychain::Job* job, std::function<void()> done);
    void change(QKeychain::Job* job);

    QString entry_;
    DebugLog& log_;
    std::optional<std::string> key_;
    bool changed_ = false;
    int pending_changes_ = 0;
    QObject connections_;
};

}  // namespace tresk
