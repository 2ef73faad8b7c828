#include "core/TextRules.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>

#include "core/Roster.h"

namespace tresk {
namespace {

constexpr std::uint32_t kInvisibleKinds = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;

// Whether `holds` is true of every character; false when the text is not UTF-8.
template <typename Test>
bool all_characters(std::string_view text, Test holds) {
    if (text.size() > INT32_MAX) return false;
    const auto size = static_cast<std::int32_t>(text.size());
    for (std::int32_t next = 0; next < size;) {
        UChar32 code = 0;
        U8_NEXT(text.data(), next, size, code);
        if (code < 0 || !holds(code)) return false;
    }
    return true;
}

bool is_visible(UChar32 code) {
    return !(U_GET_GC_MASK(code) & kInvisibleKinds) &&
           !u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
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
    return all_characters(text, [](UChar32) { return true; });
}

bool is_blank(std::string_view name) {
    return all_characters(name, u_isUWhiteSpace);
}

bool has_invisible_character(std::string_view name) {
    return !all_characters(name, is_visible);
}

bool is_robot_name(std::string_view name) {
    const icu::UnicodeString read = as_read(name);
    return !read.isEmpty() && std::ranges::any_of(kRobotNames, [&](std::string_view robot) {
        return as_read(robot) == read;
    });
}

}  // namespace tresk
