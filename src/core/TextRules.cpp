#include "core/TextRules.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "core/Common.h"
#include "core/Limits.h"
#include "core/Roster.h"

namespace tresk {
namespace {

// Unassigned and noncharacter (Cn), private-use (Co) and surrogate code points show as nothing or
// as anything.
constexpr std::uint32_t kInvisibleKinds = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZL_MASK |
                                          U_GC_ZP_MASK | U_GC_CN_MASK | U_GC_CO_MASK | U_GC_CS_MASK;
constexpr std::uint32_t kMarks = U_GC_M_MASK;
// Accents, whether combining or spacing (U+02D9), and symbols (U+2122, U+00AE) are left out when a
// name is read.
constexpr std::uint32_t kLeftOutOfNames = U_GC_Z_MASK | U_GC_P_MASK | U_GC_M_MASK | U_GC_S_MASK;
constexpr std::uint32_t kLetterLikeSymbols = U_GC_SM_MASK | U_GC_SC_MASK | U_GC_SO_MASK;
constexpr int kMostMarksOnALetter = 2;
constexpr UChar32 kNonJoiner = 0x200C;
constexpr UChar32 kJoiner = 0x200D;
constexpr UChar32 kTextStyle = 0xFE0E;
constexpr UChar32 kEmojiStyle = 0xFE0F;
constexpr std::uint8_t kViramaClass = 9;

bool is_white_space(const CodePoint& character) {
    return character.code != kNotUtf8 && u_isUWhiteSpace(static_cast<UChar32>(character.code));
}

// Of any width; tabs and line breaks are white space but no spaces, and inside a name are refused.
bool is_space(const CodePoint& character) {
    return character.code != kNotUtf8 &&
           u_charType(static_cast<UChar32>(character.code)) == U_SPACE_SEPARATOR;
}

std::vector<UChar32> codes_of(std::string_view text) {
    std::vector<UChar32> codes;
    for (const CodePoint& character : code_points(text)) {
        codes.push_back(static_cast<UChar32>(character.code));
    }
    return codes;
}

bool is_pictograph(UChar32 code) {
    return u_hasBinaryProperty(code, UCHAR_EXTENDED_PICTOGRAPHIC);
}

// Flags are made of regional indicators, which are emoji but no pictographs.
bool is_emoji(UChar32 code) {
    return is_pictograph(code) || u_hasBinaryProperty(code, UCHAR_EMOJI);
}

// Unicode has no property for a sign that draws nothing, and none tells U+1D159 or U+2800 from the
// signs beside it that do draw. Both belong to notations of their own, music and Braille, whose
// signs Unicode writes left to right like letters although they are none, nor emoji, nor forms of
// a letter; those are refused as a kind. Everyday signs (U+2606, U+2713, U+00B0) are neutral.
bool is_notation_sign(UChar32 code) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* compatible = icu::Normalizer2::getNFKCInstance(error);
    icu::UnicodeString letter;
    return u_charType(code) == U_OTHER_SYMBOL && !is_emoji(code) &&
           u_charDirection(code) == U_LEFT_TO_RIGHT &&
           (U_FAILURE(error) || !compatible->getDecomposition(code, letter));
}

bool is_visible(UChar32 code) {
    return !(U_GET_GC_MASK(code) & kInvisibleKinds) && !is_notation_sign(code) &&
           !u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// A vowel sign, medial or subjoined letter of the letter's own script spells its syllable, as in
// Burmese or Tibetan names. Accents, marks of other scripts and a mark repeated stack on it.
bool stacks(UChar32 mark, UChar32 before, UChar32 after, UScriptCode letter_script) {
    return !u_hasBinaryProperty(mark, UCHAR_ALPHABETIC) || mark == before || mark == after ||
           !uscript_hasScript(mark, letter_script);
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

// Opened once, since threads may share it for checks and skeletons; null when ICU cannot open one.
const USpoofChecker* spoof_checker() {
    static const icu::LocalUSpoofCheckerPointer checker = [] {
        UErrorCode error = U_ZERO_ERROR;
        icu::LocalUSpoofCheckerPointer opened(uspoof_open(&error));
        uspoof_setChecks(opened.getAlias(), USPOOF_RESTRICTION_LEVEL, &error);
        uspoof_setRestrictionLevel(opened.getAlias(), USPOOF_MODERATELY_RESTRICTIVE);
        if (U_FAILURE(error)) opened.adoptInstead(nullptr);
        return opened;
    }();
    return checker.getAlias();
}

icu::UnicodeString normalized(const icu::Normalizer2* form, const icu::UnicodeString& text,
                              UErrorCode& error) {
    return U_SUCCESS(error) ? form->normalize(text, error) : icu::UnicodeString();
}

// Without the characters of those general categories, nor pictographs.
icu::UnicodeString without(std::uint32_t kinds, const icu::UnicodeString& text) {
    icu::UnicodeString kept;
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 code = text.char32At(i);
        if (!(U_GET_GC_MASK(code) & kinds) && !is_pictograph(code)) kept.append(code);
    }
    return kept;
}

icu::UnicodeString case_folded(const icu::UnicodeString& text, UErrorCode& error) {
    return normalized(icu::Normalizer2::getNFKCCasefoldInstance(error), text, error);
}

// Small capitals, IPA and other letter-like forms as the Latin letters they look like; one for each
// thread, as ICU does not promise that threads may share one. Null when ICU cannot open one.
// Latin-ASCII reads kra (U+0138), which the skeleton gives for every small capital K, as q.
icu::Transliterator* as_latin_letters() {
    thread_local const std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode error = U_ZERO_ERROR;
        UParseError position;
        std::unique_ptr<icu::Transliterator> opened(icu::Transliterator::createFromRules(
            "LatinLetters", u"\u0138 > k; ::Latin-ASCII;", UTRANS_FORWARD, position, error));
        return U_SUCCESS(error) ? std::move(opened) : nullptr;
    }();
    return transliterator.get();
}

icu::UnicodeString skeleton_of(const USpoofChecker* checker, const icu::UnicodeString& text,
                               UErrorCode& error) {
    icu::UnicodeString skeleton;
    return U_SUCCESS(error) ? uspoof_getSkeletonUnicodeString(checker, 0, text, skeleton, &error)
                            : skeleton;
}

// A symbol that shows a letter (U+212E) reads as that letter, and any other symbol or pictograph
// goes now, as case folding would turn U+2122 into letters. Spacing accents go later, with the
// marks that they fold into.
icu::UnicodeString symbols_as_letters(const USpoofChecker* checker, const icu::UnicodeString& text,
                                      UErrorCode& error) {
    icu::UnicodeString read;
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 code = text.char32At(i);
        if (U_GET_GC_MASK(code) & kLetterLikeSymbols) {
            read.append(
                without(U_GC_S_MASK, skeleton_of(checker, icu::UnicodeString(code), error)));
        } else if (!is_pictograph(code)) {
            read.append(code);
        }
    }
    return read;
}

// Names that read alike give the same key; empty when ICU fails. The skeleton gives letter-like
// forms, such as U+1D1B for a Cyrillic te and U+0138 for a ka, that only a second round reads as
// Latin, and it may turn a digit into a capital letter.
icu::UnicodeString as_read(std::string_view text) {
    const USpoofChecker* checker = spoof_checker();
    icu::Transliterator* latin = as_latin_letters();
    if (!checker || !latin) return {};
    UErrorCode error = U_ZERO_ERROR;
    icu::UnicodeString read =
        symbols_as_letters(checker, icu::UnicodeString::fromUTF8(text), error);
    for (int round = 0; round < 2; ++round) {
        read = case_folded(read, error);
        if (U_FAILURE(error)) return {};
        latin->transliterate(read);
        read = case_folded(skeleton_of(checker, read, error), error);
    }
    return U_SUCCESS(error) ? without(kLeftOutOfNames, read) : icu::UnicodeString();
}

struct NameRule {
    bool (*breaks)(std::string_view name);
    FormError error;
};

bool is_unsafe_name(std::string_view name) {
    return !Common::is_safe_name(name);
}

constexpr NameRule kNameRules[] = {
    {is_blank, kNameBlank},
    {is_too_long_name, kNameTooLong},
    {is_unsafe_name,
     {"INVALID NAME", "A display name can't contain <, >, | or control characters..."}},
    {has_invisible_character,
     {"INVALID NAME", "A display name can't contain invisible characters..."}},
    {mixes_scripts, {"INVALID NAME", "A display name can't mix letters of these alphabets..."}},
    {has_stacked_marks,
     {"INVALID NAME", "A display name can't stack more than two accents on a letter..."}},
    {is_reserved_name, {"NAME TAKEN", "That name looks too much like one of ours..."}},
};

}  // namespace

std::vector<CodePoint> code_points(std::string_view text) {
    std::vector<CodePoint> characters;
    const auto size = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    for (std::int32_t next = 0; next < size;) {
        const std::int32_t start = next;
        UChar32 code = 0;
        U8_NEXT(text.data(), next, size, code);
        const char32_t read = code < 0 ? kNotUtf8 : static_cast<char32_t>(code);
        characters.push_back({read, text.substr(start, next - start)});
    }
    return characters;
}

std::string folded(std::string_view text) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::UnicodeString result = case_folded(icu::UnicodeString::fromUTF8(text), error);
    if (U_FAILURE(error)) return std::string(text);
    std::string utf8;
    return result.toUTF8String(utf8);
}

bool is_utf8(std::string_view text) {
    return text.size() <= INT32_MAX && std::ranges::none_of(code_points(text), [](auto& read) {
               return read.code == kNotUtf8;
           });
}

bool fits_a_record(char32_t code) {
    const bool control = code < ' ' || (code >= 0x7F && code < 0xA0);
    return !control && code != '<' && code != '>' && code != '|';
}

bool is_weak_password(std::string_view password) {
    return Common::text_length(password) < kShortestPassword;
}

std::string_view trimmed(std::string_view text) {
    const std::vector<CodePoint> characters = code_points(text);
    const auto first = std::ranges::find_if_not(characters, is_white_space);
    if (first == characters.end()) return {};
    const auto last =
        std::ranges::find_if_not(characters.rbegin(), characters.rend(), is_white_space);
    const char* begin = first->bytes.data();
    return {begin, static_cast<std::size_t>(last->bytes.data() + last->bytes.size() - begin)};
}

std::string kept_name(std::string_view typed) {
    std::string kept;
    bool spaced = false;
    for (const CodePoint& each : code_points(trimmed(typed))) {
        const bool space = is_space(each);
        if (!space || !spaced) kept += space ? std::string_view(" ") : each.bytes;
        spaced = space;
    }
    return kept;
}

std::optional<FormError> name_fault(std::string_view typed) {
    const std::string name = kept_name(typed);
    const auto broken =
        std::ranges::find_if(kNameRules, [&](const NameRule& rule) { return rule.breaks(name); });
    return broken == std::end(kNameRules) ? std::nullopt : std::optional(broken->error);
}

bool is_blank(std::string_view name) {
    return is_utf8(name) && std::ranges::all_of(codes_of(name), u_isUWhiteSpace);
}

bool is_too_long_name(std::string_view name) {
    return Common::text_length(name) > kLongestName;
}

bool has_invisible_character(std::string_view name) {
    if (!is_utf8(name)) return true;
    const std::vector<UChar32> codes = codes_of(name);
    const auto at = [&](std::size_t index) { return index < codes.size() ? codes[index] : 0; };
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const UChar32 code = codes[i];
        if (!is_visible(code) && !shapes_neighbours(i > 0 ? at(i - 1) : 0, code, at(i + 1))) {
            return true;
        }
    }
    return false;
}

bool mixes_scripts(std::string_view name) {
    UErrorCode error = U_ZERO_ERROR;
    const auto size = static_cast<std::int32_t>(std::min<std::size_t>(name.size(), INT32_MAX));
    const USpoofChecker* checker = spoof_checker();
    if (!checker) return true;
    const std::int32_t failed = uspoof_check2UTF8(checker, name.data(), size, nullptr, &error);
    return U_FAILURE(error) || (failed & USPOOF_RESTRICTION_LEVEL);
}

// Counted on the decomposed name, so that a letter with its accent built in counts it too. Marks of
// every kind count: nonspacing, spacing (U+0903) and enclosing.
bool has_stacked_marks(std::string_view name) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::UnicodeString decomposed = normalized(icu::Normalizer2::getNFDInstance(error),
                                                     icu::UnicodeString::fromUTF8(name), error);
    int marks = 0;
    UChar32 before = 0;
    UScriptCode letter_script = USCRIPT_COMMON;
    for (std::int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
        const UChar32 code = decomposed.char32At(i);
        const std::int32_t next = decomposed.moveIndex32(i, 1);
        const UChar32 after = next < decomposed.length() ? decomposed.char32At(next) : 0;
        if (!(U_GET_GC_MASK(code) & kMarks)) {
            marks = 0;
            letter_script = uscript_getScript(code, &error);
        } else if (stacks(code, before, after, letter_script) && ++marks > kMostMarksOnALetter) {
            return true;
        }
        before = code;
    }
    return U_FAILURE(error);
}

bool is_reserved_name(std::string_view name) {
    const icu::UnicodeString read = as_read(name);
    const auto is_read = [&](std::string_view ours) { return as_read(ours) == read; };
    return !read.isEmpty() && (std::ranges::any_of(kRobotNames, is_read) || is_read(kServiceName));
}

}  // namespace tresk
