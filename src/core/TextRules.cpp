#include "core/TextRules.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "core/Roster.h"

namespace tresk {
namespace {

constexpr std::uint32_t kInvisibleKinds = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;
constexpr UChar32 kNonJoiner = 0x200C;
constexpr UChar32 kJoiner = 0x200D;
constexpr UChar32 kTextStyle = 0xFE0E;
constexpr UChar32 kEmojiStyle = 0xFE0F;
constexpr std::uint8_t kViramaClass = 9;

// Nothing when the text is not UTF-8.
std::optional<std::vector<UChar32>> characters(std::string_view text) {
    if (text.size() > INT32_MAX) return std::nullopt;
    const auto size = static_cast<std::int32_t>(text.size());
    std::vector<UChar32> codes;
    for (std::int32_t next = 0; next < size;) {
        UChar32 code = 0;
        U8_NEXT(text.data(), next, size, code);
        if (code < 0) return std::nullopt;
        codes.push_back(code);
    }
    return codes;
}

bool is_visible(UChar32 code) {
    return !(U_GET_GC_MASK(code) & kInvisibleKinds) &&
           !u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool is_pictograph(UChar32 code) {
    return u_hasBinaryProperty(code, UCHAR_EXTENDED_PICTOGRAPHIC);
}

bool joins(UChar32 code, UJoiningType side) {
    const auto type = static_cast<UJoiningType>(u_getIntPropertyValue(code, UCHAR_JOINING_TYPE));
    return type == side || type == U_JT_DUAL_JOINING;
}

// Joiners and the emoji styles show nothing, but shape their neighbours in names of some scripts
// and in emoji; anywhere else they would only hide.
bool shapes_neighbours(UChar32 before, UChar32 code, UChar32 after) {
    if (code == kTextStyle || code == kEmojiStyle) return is_pictograph(before);
    if (code != kJoiner && code != kNonJoiner) return false;
    if (u_getCombiningClass(before) == kViramaClass) return true;
    if (code == kNonJoiner)
        return joins(before, U_JT_LEFT_JOINING) && joins(after, U_JT_RIGHT_JOINING);
    const bool emoji_before = is_pictograph(before) || before == kEmojiStyle ||
                              u_hasBinaryProperty(before, UCHAR_EMOJI_MODIFIER);
    return emoji_before && is_pictograph(after);
}

icu::UnicodeString as_read(std::string_view text) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(error);
    if (U_FAILURE(error)) return {};
    icu::UnicodeString folded = folding->normalize(icu::UnicodeString::fromUTF8(text), error);
    return U_SUCCESS(error) ? folded.trim() : icu::UnicodeString();
}

}  // namespace

bool is_utf8(std::string_view text) {
    return characters(text).has_value();
}

bool is_blank(std::string_view name) {
    const auto codes = characters(name);
    return codes && std::ranges::all_of(*codes, u_isUWhiteSpace);
}

bool has_invisible_character(std::string_view name) {
    const auto codes = characters(name);
    if (!codes) return true;
    const auto at = [&](std::size_t index) { return index < codes->size() ? (*codes)[index] : 0; };
    for (std::size_t i = 0; i < codes->size(); ++i) {
        const UChar32 code = (*codes)[i];
        if (!is_visible(code) && !shapes_neighbours(i > 0 ? at(i - 1) : 0, code, at(i + 1))) {
            return true;
        }
    }
    return false;
}

bool is_robot_name(std::string_view name) {
    const icu::UnicodeString read = as_read(name);
    return !read.isEmpty() && std::ranges::any_of(kRobotNames, [&](std::string_view robot) {
        return as_read(robot) == read;
    });
}

}  // namespace tresk
