#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the app refuses in typed text, and the service again.
namespace tresk {

inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

struct CodePoint {
    char32_t code;  // kNotUtf8 for bytes that are not UTF-8
    std::string_view bytes;
};

std::vector<CodePoint> code_points(std::string_view text);
bool is_utf8(std::string_view text);

// Without capitals and with one spelling of each letter, in every script, so that "élo" finds
// "Élodie"; the text as it is when ICU fails.
std::string folded(std::string_view text);

// Not <, >, | or a control character, which would end a field or a record of an answer.
bool fits_a_record(char32_t code);

// What a form shows when it refuses what was typed.
struct FormError {
    std::string_view header;
    std::string_view text;
};

inline constexpr FormError kWeakPassword{"WEAK PASSWORD",
                                         "Password must be at least 6 characters long..."};
bool is_weak_password(std::string_view password);

inline constexpr FormError kNameBlank{"NAME BLANK", "Please enter a display name..."};
inline constexpr FormError kNameTooLong{"NAME TOO LONG", "Name is too long..."};

// Without white space of any kind at either end.
std::string_view trimmed(std::string_view text);

// Trimmed, and with each run of spaces of any width inside as one plain space: the name that is
// checked and kept.
std::string kept_name(std::string_view typed);

// The first rule that the trimmed display name breaks, blank and too long included.
std::optional<FormError> name_fault(std::string_view typed);

// The rules that make up `name_fault`.

// Nothing but white space, or nothing at all.
bool is_blank(std::string_view name);

bool is_too_long_name(std::string_view name);

// A character that shows nothing, looks blank or changes how the others show (U+200B, U+202E,
// U+00AD, U+FEFF), a sign of a notation such as Braille or music (U+2800, U+1D159), an unassigned,
// private-use or noncharacter code point, or a byte that is not UTF-8. Joiners pass where a script
// or an emoji needs them.
bool has_invisible_character(std::string_view name);

// Letters of scripts that a spoof would mix, such as a Cyrillic or Greek one among Latin ones.
bool mixes_scripts(std::string_view name);

// More than two marks on one letter, of any kind; a script's own vowel signs and medials spell
// the letter's syllable and do not count, unless one is repeated.
bool has_stacked_marks(std::string_view name);

// Looks like the name of an online robot or of the service, in any case, width or lookalike
// letters (small capitals, IPA letters and a whole other script that shows Latin letters read as
// Latin), with spaces, punctuation, accents, symbols and pictographs left out.
bool is_reserved_name(std::string_view name);

}  // namespace tresk
