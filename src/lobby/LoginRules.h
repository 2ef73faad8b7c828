#pragma once

// What the log-in screen objects to, in what is typed and in what the service answers.
// Each function gives the message to show, or nothing when all is well.

#include <optional>
#include <string_view>

#include "core/TextRules.h"
#include "ui/ServiceClient.h"

namespace tresk {

using LoginError = FormError;

std::optional<LoginError> validate_login(std::string_view email, std::string_view password);
std::optional<LoginError> validate_signup(std::string_view name, std::string_view email,
                                          std::string_view password,
                                          std::string_view confirm_password);
std::optional<LoginError> validate_reset(std::string_view email);

std::optional<LoginError> login_failure(const Answer& answer);
std::optional<LoginError> signup_failure(const Answer& answer);
std::optional<LoginError> reset_failure(const Answer& answer);

}  // namespace tresk
