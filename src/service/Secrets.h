#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/Random.h"

namespace tresk::service {

// Unpredictable and thread-safe: for keys, codes and shuffles.
class SecureRandom final : public Random {
  public:
    SecureRandom();

    int range(int low, int high) override;
};

// Capitals and digits that nobody mistakes for each other.
std::string random_code(Random& random, int length);

// For secrets that we drew ourselves. They are too long to guess, so a quick hash will do.
std::string quick_hash(std::string_view secret);

enum class PasswordCost { Real, Token };  // Token is for tests only

// Argon2id. It takes a tenth of a second, so both functions let go of `held` meanwhile:
// whatever the caller read before may have changed when they return.
class PasswordHasher {
  public:
    PasswordHasher(PasswordCost cost, std::mutex& held);

    std::string hash(const std::string& password) const;
    bool matches(const std::string& hash, const std::string& password) const;

    // How many hashes both have worked out: for tests and tools.
    int hashes() const { return hashes_; }

  private:
    PasswordCost cost_;
    std::mutex& held_;
    mutable std::atomic<int> hashes_ = 0;
};

}  // namespace tresk::service
