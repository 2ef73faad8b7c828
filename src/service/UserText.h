#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the service accepts of the texts that users type.
namespace tresk::service {

// The first 12 characters that can stand in a record, without blanks around them. May be empty.
std::string clean_name(std::string_view typed);

// The name as stored, as the app keeps it (`kept_name`); nothing when the app's rule for names
// refuses it.
std::optional<std::string> accepted_name(std::string_view typed);

// In lower case and without blanks around it; empty unless it is exactly one plain address.
std::string clean_address(std::string_view typed);

// "ann@example.org" gives "a***@e***.org".
std::string masked_address(std::string_view address);

bool is_acceptable_password(std::string_view password);

}  // namespace tresk::service
