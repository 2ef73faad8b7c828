#include "service/UserText.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/Limits.h"
#include "core/TextRules.h"

namespace tresk::service {
namespace {

constexpr std::size_t kShortestAddress = 6;
constexpr std::size_t kLongestAddress = 254;

struct Character {
    char32_t code;
    std::string_view bytes;
};

// Leaves out whatever is not well-formed UTF-8.
std::vector<Character> characters(std::string_view text) {
    constexpr char32_t kLowestCode[] = {0, 0, 0x80, 0x800, 0x10000};
    std::vector<Character> result;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const int ones = std::countl_one(lead);
        const std::size_t length = std::max(ones, 1);
        char32_t code = lead & (0x7F >> ones);
        std::size_t taken = 1;
        for (; taken < std::min(length, text.size()) && (text[taken] & 0xC0) == 0x80; ++taken) {
            code = code << 6 | (text[taken] & 0x3F);
        }
        const bool whole = ones != 1 && length <= 4 && taken == length;
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (whole && code >= kLowestCode[length] && code <= 0x10FFFF && !surrogate) {
            result.push_back({code, text.substr(0, length)});
        }
        text.remove_prefix(taken);
    }
    return result;
}

bool fits_a_record(char32_t code) {
    const bool control = code < ' ' || (code >= 0x7F && code < 0xA0);
    return !control && code != '<' && code != '>' && code != '|';
}

std::string_view trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

std::string initial(std::string_view word) {
    const auto letters = characters(word);
    return letters.empty() ? "" : std::string(letters.front().bytes);
}

}  // namespace

std::string clean_name(std::string_view typed) {
    std::string name;
    std::size_t length = 0;
    for (const Character& character : characters(trimmed(typed))) {
        if (fits_a_record(character.code) && ++length <= kLongestName) name += character.bytes;
    }
    return std::string(trimmed(name));
}

bool is_acceptable_name(std::string_view name) {
    return !is_blank(name) && !has_invisible_character(name) && !is_robot_name(name);
}

std::string clean_address(std::string_view typed) {
    // In a mail header these would start a second address or a comment.
    constexpr std::u32string_view kSpecials = U" ,;:()[]\\\"";
    typed = trimmed(typed);
    std::string address;
    for (const auto& [code, bytes] : characters(typed)) {
        if (!fits_a_record(code) || kSpecials.find(code) != kSpecials.npos) return "";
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
    return characters(password).size() >= kShortestPassword;
}

}  // namespace tresk::service
