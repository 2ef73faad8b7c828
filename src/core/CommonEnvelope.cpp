/*
 * Wraps OpenSSL for Base64 text and MD5 digests. Decoding checks itself by encoding its result
 * again, so the two Base64 functions have to keep matching each other. The keyed digest is the
 * start of the MD5 of salt and text joined.
 */
#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

#include "core/Common.h"

namespace tresk::Common {
namespace {

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable_bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string base64encode(std::string_view text) {
    // OpenSSL ends its output with a zero byte.
    std::string encoded((text.size() + 2) / 3 * 4 + 1, '\0');
    // The returned length leaves out the closing zero byte, so this cuts it off: three input bytes
    // need a buffer of five and yield four characters.
    encoded.resize(
        EVP_EncodeBlock(writable_bytes(encoded), bytes(text), static_cast<int>(text.size())));
    return encoded;
}

std::optional<std::string> base64decode(std::string_view text) {
    if (text.empty()) return std::string();
    if (text.size() % 4 != 0) return std::nullopt;

    std::string decoded(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(writable_bytes(decoded), bytes(text), static_cast<int>(text.size())) < 0) {
        return std::nullopt;
    }
    // OpenSSL writes three bytes for every four characters and turns padding into zero bytes.
    // "TQ==" therefore decodes to three bytes, of which two are dropped, leaving "M".
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    decoded.resize(decoded.size() - padding);

    // OpenSSL lets blanks and misplaced padding through.
    if (base64encode(decoded) != text) return std::nullopt;
    return decoded;
}

std::string Md5Sum(std::string_view strToEncrypt) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest.data(), nullptr, EVP_md5(),
                    nullptr)) {
        // Going on would give every text the same signature.
        throw std::runtime_error("OpenSSL offers no MD5");
    }
    std::string hex;
    hex.reserve(2 * digest.size());
    for (const unsigned char byte : digest) {
        hex += kHexDigits[byte / 16];
        hex += kHexDigits[byte % 16];
    }
    return hex;
}

std::string keyed_digest(std::string_view salt, std::string_view text, int length) {
    // `max` stops a negative length from turning into a huge unsigned one; it gives empty text
    // instead. A length above 32 gives all 32 digits.
    return Md5Sum(std::string(salt).append(text)).substr(0, std::max(length, 0));
}

}  // namespace tresk::Common
