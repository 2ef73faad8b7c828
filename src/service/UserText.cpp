/*
 * Turns the names, mail addresses and passwords that users type into what the service works with,
 * or refuses them. `clean_name` repairs a name where `accepted_name` rejects it, and
 * `masked_address` expects an address that has passed `clean_address`.
 */
#include "service/UserText.h"

#include <algorithm>

#include "core/Limits.h"
#include "core/TextRules.h"

namespace tresk::service {
namespace {

constexpr std::size_t kShortestAddress = 6;
constexpr std::size_t kLongestAddress = 254;

std::string initial(std::string_view word) {
    // Takes a whole code point, so that a letter of several bytes is not cut.
    const auto letters = code_points(word);
    return letters.empty() ? "" : std::string(letters.front().bytes);
}

}  // namespace

std::string clean_name(std::string_view typed) {
    std::string name;
    int length = 0;
    // Read by the rule that names are kept by, so that "Ann  L" finds "Ann Lee".
    const std::string as_kept = kept_name(typed);
    for (const CodePoint& character : code_points(as_kept)) {
        const bool kept = character.code != kNotUtf8 && fits_a_record(character.code);
        // Characters that are left out do not count towards the limit.
        if (kept && ++length <= kLongestName) name += character.bytes;
    }
    // The cut can leave a blank at the end: the first 12 characters of "Maximiliana Bo" end in
    // one, and 11 remain.
    return std::string(trimmed(name));
}

std::optional<std::string> accepted_name(std::string_view typed) {
    if (name_fault(typed)) return std::nullopt;
    return kept_name(typed);
}

std::string clean_address(std::string_view typed) {
    // In a mail header these would start a second address or a comment.
    constexpr std::u32string_view kSpecials = U" ,;:()[]\\\"";
    typed = trimmed(typed);
    std::string address;
    for (const auto& [code, bytes] : code_points(typed)) {
        const bool plain = code != kNotUtf8 && fits_a_record(code);
        if (!plain || kSpecials.find(code) != kSpecials.npos) return "";
        if (code >= 'A' && code <= 'Z') {
            address += static_cast<char>(code - 'A' + 'a');
        } else {
            address += bytes;
        }
    }
    const std::size_t size = address.size();
    const std::size_t at = address.find('@');
    const bool plain = size == typed.size() && std::ranges::count(address, '@') == 1 && at > 0 &&
                       address.find('.', at + 2) < size - 1;
    return plain && size >= kShortestAddress && size <= kLongestAddress ? address : "";
}

std::string masked_address(std::string_view address) {
    return initial(address) + "***@" + initial(address.substr(address.find('@') + 1)) + "***" +
           std::string(address.substr(address.rfind('.')));
}

bool is_acceptable_password(std::string_view password) {
    return !is_weak_password(password);
}

}  // namespace tresk::service
