/*
 * Decides which error, if any, the login, signup and password reset forms should show. The
 * validate functions judge what was typed, and the failure functions judge the service's answer.
 * Each lists its checks in order of precedence and lets first_failure pick; an empty optional
 * means that nothing is wrong.
 */
#include "lobby/LoginRules.h"

#include <initializer_list>

#include "core/Common.h"
#include "lobby/Status.h"

namespace tresk {
namespace {

using Common::is_safe_text;

constexpr int kShortestEmail = 6;

constexpr LoginError kEmailBlank{"EMAIL BLANK", "Please enter your email address..."};
constexpr LoginError kInvalidEmail{"INVALID EMAIL", "You must use a valid email address..."};
constexpr LoginError kUnsafeEmail{"INVALID EMAIL", "An email address can't contain < or >..."};
constexpr LoginError kUnsafePassword{"INVALID PASSWORD", "A password can't contain < or >..."};

constexpr LoginError kNetworkError{"Network Error", kCheckConnection};
constexpr LoginError kUpdateNeeded{"UPDATE NEEDED", kPleaseUpdate};
constexpr LoginError kServerDown{"SERVER DOWN",
                                 "Sorry we're working on updates, please try again later..."};
constexpr LoginError kServerError{"SERVER ERROR", kSomethingWentWrong};

struct Check {
    bool fails;
    LoginError error;
};

// The whole list is evaluated before the loop starts, so an earlier failure doesn't keep a later
// check from running. Each check must therefore cope with any input, an empty one included; the
// order decides only which error is shown.
std::optional<LoginError> first_failure(std::initializer_list<Check> checks) {
    for (const Check& check : checks) {
        if (check.fails) return check.error;
    }
    return std::nullopt;
}

bool is_email(std::string_view text) {
    return Common::text_length(text) >= kShortestEmail && text.find('@') != text.npos &&
           text.find('.') != text.npos;
}

// The status alone proves nothing: the page of a hotel's Wi-Fi has none, and refuses nobody.
bool opens_session(const Answer& answer) {
    return answer.status() != status::kServerError && answer.number("user_id") > 0 &&
           !answer.field("sk").empty();
}

}  // namespace

std::optional<LoginError> validate_login(std::string_view email, std::string_view password) {
    // The blank checks come first because an empty email would also fail is_email, and the user
    // would be told that it is invalid instead of missing.
    return first_failure({
        {email.empty(), kEmailBlank},
        {password.empty(), {"PASSWORD BLANK", "Please enter your login password..."}},
        {is_weak_password(password), kWeakPassword},
        {!is_email(email), kInvalidEmail},
        {!is_safe_text(email), kUnsafeEmail},
        {!is_safe_text(password), kUnsafePassword},
    });
}

std::optional<LoginError> validate_signup(std::string_view name, std::string_view email,
                                          std::string_view password,
                                          std::string_view confirm_password) {
    // Worked out ahead because the list needs both the flag and the error. The value_or below is
    // needed as the error is built even when the name has no fault, and an empty optional has none
    // to give.
    const std::optional<LoginError> name_error = name_fault(name);
    return first_failure({
        {is_blank(name), kNameBlank},
        {email.empty(), kEmailBlank},
        {password.empty(), {"PASSWORD BLANK", "Please enter a new password..."}},
        {confirm_password.empty(),
         {"CONFIRM PASSWORD", "Please enter password again to confirm..."}},
        {password != confirm_password, {"CHECK PASSWORD", "Confirm password doesn't match..."}},
        {is_weak_password(password), kWeakPassword},
        {!is_email(email), {"INVALID EMAIL", "Please enter a valid email address..."}},
        {name_error.has_value(), name_error.value_or(LoginError{})},
        {!is_safe_text(email), kUnsafeEmail},
        {!is_safe_text(password), kUnsafePassword},
    });
}

std::optional<LoginError> validate_reset(std::string_view email) {
    return first_failure({
        {email.empty(), kEmailBlank},
        {!is_email(email), kInvalidEmail},
        {!is_safe_text(email), kUnsafeEmail},
    });
}

// The known statuses come before opens_session, so that a refusal gets its own message. What is
// left without a user id or session key, such as a page that didn't come from the service, becomes
// a server error.
std::optional<LoginError> login_failure(const Answer& answer) {
    const int error = answer.status();
    return first_failure({
        {answer.failed, kNetworkError},
        {error == status::kRefused, {"LOGIN FAILED", "Incorrect email address or password..."}},
        {error == status::kAppTooOld, kUpdateNeeded},
        {error == status::kMaintenance, kServerDown},
        {!opens_session(answer), kServerError},
    });
}

// kRefused depends on the request: here the email is already taken, at login the email or password
// is wrong, and at a reset no account was found.
std::optional<LoginError> signup_failure(const Answer& answer) {
    const int error = answer.status();
    return first_failure({
        {answer.failed, {"NETWORK ERROR", kCheckConnection}},
        {error == status::kRefused,
         {"EMAIL EXISTS", "An account with this email already exists..."}},
        {error == status::kBadEmail,
         {"INVALID EMAIL", "Please be sure to enter a valid email address..."}},
        {error == status::kAppTooOld, {"UPDATE REQUIRED", kPleaseUpdate}},
        {error == status::kMaintenance, {"MAINTENANCE", kDownForMaintenance}},
        {!opens_session(answer), kServerError},
    });
}

// Unlike the two above, this looks for no user id or key. Success rests on kOk, and a status not
// listed ends as a server error.
std::optional<LoginError> reset_failure(const Answer& answer) {
    const int error = answer.status();
    return first_failure({
        {answer.failed, kNetworkError},
        {error == status::kRefused,
         {"RESET FAILED", "Unable to find an account for this email address..."}},
        {error == status::kAppTooOld, kUpdateNeeded},
        {error == status::kMaintenance, kServerDown},
        {error != status::kOk, kServerError},
    });
}

}  // namespace tresk
