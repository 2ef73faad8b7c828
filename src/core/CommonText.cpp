/*
 * Reads and writes tagged fields, splits lists, parses numbers and checks typed text. The typed
 * readers all go through `find_field` and replace a missing value by a default, while the writers
 * all end in the text form of `tagged`. The views that `find_field` and `split` return point into
 * the caller's text, which must outlive them.
 */
#include <algorithm>
#include <charconv>

#include "core/Common.h"
#include "core/TextRules.h"
#include "platform/Random.h"

namespace tresk::Common {
namespace {

constexpr std::size_t kShortestRecord = 11;

std::string tag_text(std::string_view opening, std::string_view tag) {
    return std::string(opening).append(tag).append(">");
}

}  // namespace

// Both tags are searched from the start of `data`, so the first opening and the first closing one
// count. If that closing tag stands before the opening one the field is missing, even when another
// closing tag follows. A field with nothing between its tags is present and empty.
std::optional<std::string_view> find_field(std::string_view data, std::string_view tag) {
    const std::string opening = tag_text("<", tag);
    const std::size_t start = data.find(opening);
    const std::size_t end = data.find(tag_text("</", tag));
    if (start == data.npos || end == data.npos || end < start) return std::nullopt;
    return data.substr(start + opening.size(), end - start - opening.size());
}

std::string get_xml_data(std::string_view data, std::string_view tag) {
    return std::string(find_field(data, tag).value_or(""));
}

// A stored -1 looks the same as a missing field here; use `find_field` where that matters.
int get_xml_int(std::string_view data, std::string_view tag) {
    return parse_int(find_field(data, tag).value_or("")).value_or(-1);
}

// Only the number 1 is true; the word "true" does not parse and so reads as false.
bool get_xml_bool(std::string_view data, std::string_view tag) {
    return get_xml_int(data, tag) == 1;
}

std::string tagged(std::string_view tag, std::string_view value) {
    return tag_text("<", tag).append(value).append(tag_text("</", tag));
}

std::string tagged(std::string_view tag, int value) {
    return tagged(tag, std::to_string(value));
}

std::string Get_Bool_Setting_XML(std::string_view tag, bool value) {
    return tagged(tag, value ? 1 : 0);
}

std::vector<std::string> split_records(std::string_view list) {
    std::vector<std::string> records;
    for (const std::string_view record : split(list, '|')) {
        if (record.size() >= kShortestRecord) records.emplace_back(record);
    }
    return records;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // `min` turns "not found" into the end of the text, so the last piece is kept and the next
        // `start` ends the loop. "a||b" gives "a" and "b".
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<int> parse_int(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
    // `from_chars` refuses a plus sign, so one is removed first. "+-5" is left whole and fails,
    // where stripping it would have read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Without the check of `stop`, "12x" would read as 12. A number too large for an int arrives
    // as an error and also gives nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

int text_length(std::string_view text) {
    return static_cast<int>(code_points(text).size());
}

bool is_safe_text(std::string_view text) {
    return text.find_first_of("<>") == text.npos;
}

bool is_safe_name(std::string_view name) {
    return std::ranges::all_of(code_points(name), [](const CodePoint& character) {
        return fits_a_record(character.code);
    });
}

// A length of zero or less gives empty text.
std::string rand_string(Random& random, int len) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    for (int i = 0; i < len; ++i) text += kAlphabet[random.range(0, kAlphabet.size())];
    return text;
}

}  // namespace tresk::Common
