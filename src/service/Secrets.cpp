/*
 * Wraps libsodium for the random numbers, codes and hashes that the service needs. Both
 * constructors start the library before their objects can be used. Secrets that the service draws
 * get a quick unsalted hash, which can be looked up again, while passwords get a slow one that has
 * to be checked with matches.
 */
#include "service/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

#include "service/Unlocked.h"

namespace tresk::service {
namespace {

void start_sodium() {
    // A repeated start returns 1 rather than an error, so each object may call this.
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

}  // namespace

SecureRandom::SecureRandom() {
    start_sodium();
}

int SecureRandom::range(int low, int high) {
    if (high <= low) return low;
    // Counted in 64 bits, since high - low can overflow an int. `high` itself is not drawn:
    // range(0, 31) gives 0 to 30.
    const auto span = static_cast<std::uint32_t>(std::int64_t{high} - low);
    return static_cast<int>(std::int64_t{low} + randombytes_uniform(span));
}

std::string random_code(Random& random, int length) {
    constexpr std::string_view kAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
    std::string code;
    for (int i = 0; i < length; ++i) code += kAlphabet[random.range(0, kAlphabet.size())];
    return code;
}

std::string quick_hash(std::string_view secret) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(),
                       reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    // Two digits for each byte and a closing zero, at which the returned string ends.
    std::array<char, 2 * crypto_generichash_BYTES + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

PasswordHasher::PasswordHasher(PasswordCost cost, std::mutex& held) : cost_(cost), held_(held) {
    start_sodium();
}

std::string PasswordHasher::hash(const std::string& password) const {
    const bool real = cost_ == PasswordCost::Real;
    const auto passes = real ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    const auto memory = real ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
    const Unlocked meanwhile(held_);
    ++hashes_;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The result holds its own salt and cost, so matches needs neither cost_ nor a salt.
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), passes, memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    return hash.data();
}

bool PasswordHasher::matches(const std::string& hash, const std::string& password) const {
    const Unlocked meanwhile(held_);
    ++hashes_;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace tresk::service
