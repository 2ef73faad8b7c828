#pragma once

#include <string>
#include <string_view>

// What the service accepts of the texts that users type.
namespace tresk::service {

// The first 12 characters that can stand in a record, without blanks around them. May be empty.
std::string clean_name(std::string_view typed);

// Of a cleaned name: one that others can read, and that no robot has.
bool is_acceptable_name(std::string_view name);

// In lower case and without blanks around it; empty unless it is exactly one plain address.
std::string clean_address(std::string_view typed);

// "ann@example.org" gives "a***@e***.org".
std::string masked_address(std::string_view address);

bool is_acceptable_password(std::string_view password);

}  // namespace tresk::service
