#pragma once

#include <string_view>

// What the app refuses in a typed display name, and the service again.
namespace tresk {

bool is_utf8(std::string_view text);

// Nothing but white space, or nothing at all.
bool is_blank(std::string_view name);

// A character that shows nothing or changes how the others show (U+200B, U+202E, U+00AD, U+FEFF),
// or a byte that is not UTF-8. Joiners pass where a script or an emoji needs them.
bool has_invisible_character(std::string_view name);

// The name of an online robot, as a user would read it: in any case, width or surrounding blanks.
bool is_robot_name(std::string_view name);

}  // namespace tresk
