#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/HouseRules.h"

// Requests as the app writes them, for those who play its part.
namespace tresk {

struct TestUser {
    int id = 0;
    std::string key;
    std::string name;
    std::string email;
    std::string password;

    // Each with <sk> beside it, as every request about a user has.
    std::string u() const;        // <u>
    std::string user_id() const;  // <user_id>
};

// Sends tagged text to an endpoint ("login.php") and gives the answer.
using Caller = std::function<std::string(std::string_view endpoint, const std::string& fields)>;

inline const std::string kVersionField = "<version>11</version>";

// "/apps/login.php?p=...&k=..."
std::string signed_target(std::string_view salt, std::string_view endpoint,
                          std::string_view fields);

std::string login_fields(const std::string& email, const std::string& password);
std::string new_game_fields(const TestUser& user, const HouseRules& rules = {});
std::string join_game_fields(const TestUser& user, const std::string& code);

// "Ann Lee" gets the address "annlee@example.org". Throws when the service refuses.
TestUser sign_up(const Caller& call, const std::string& name);

}  // namespace tresk
