/*
 * Takes the player through log-in, sign-up and password reset with the service. A click handler
 * reads the fields and validates them, then either shows an error or starts a routine that owns
 * copies of the text. The routine awaits ask, which sends the request, and ends in show_error,
 * login_success or the reset confirmation. Panels change through show_only, and an error remembers
 * the panel to return to.
 */
#include "lobby/LoginScript.h"

#include "core/Common.h"
#include "core/SceneNames.h"
#include "lobby/Status.h"
#include "ui/Kit.h"

namespace tresk {
namespace {

using Common::tagged;

// Gives a reference to the field's own text, so a clear() or an assignment changes the field
// itself.
std::string& typed(Node* field) {
    return field->input->text;
}

}  // namespace

LoginScript::LoginScript(Scene& scene)
    : scene_(scene),
      account_(scene.prefs(), scene.device().secrets),
      sounds_(scene),
      aspect_(scene) {
    build_scene();
}

void LoginScript::Start() {
    size_objects();
    show_only(ui_.LoginPanel);
}

void LoginScript::Update() {
    if (scene_.back_pressed()) scene_.load(scenes::kMenu);
    if (aspect_.changed()) size_objects();
}

void LoginScript::Close_Login() {
    sounds_.button();
    scene_.load(scenes::kMenu);
}

void LoginScript::Signup_Click() {
    show_only(ui_.SignupPanel);
    // Refilled on each opening, so a name typed earlier and not submitted is replaced by the
    // stored one.
    typed(ui_.DisplayName) = account_.player_name();
}

void LoginScript::Login_Click() {
    const std::string& email = typed(ui_.EmailInput);
    const std::string& password = typed(ui_.PasswordInput);
    if (const auto error = validate_login(email, password)) {
        return show_error(*error, ui_.LoginPanel);
    }
    scene_.start(Check_Login(email, password));
}

void LoginScript::Create_Account_Click() {
    // The string that is checked is also the one stored and sent.
    const std::string name = kept_name(typed(ui_.DisplayName));
    const std::string& email = typed(ui_.SignupEmailInput);
    const std::string& password = typed(ui_.SignupPasswordInput);
    if (const auto error =
            validate_signup(name, email, password, typed(ui_.ConfirmPasswordInput))) {
        return show_error(*error, ui_.SignupPanel);
    }
    account_.set_player_name(name);  // serves for offline play even if the sign-up fails
    scene_.start(Send_Signup(name, email, password));
}

void LoginScript::Reset_Click() {
    // Null matches no panel, so no form is on screen while the request runs; the error or
    // confirmation panel ends that.
    show_only(nullptr);
    const std::string& email = typed(ui_.ResetEmailInput);
    if (const auto error = validate_reset(email)) return show_error(*error, ui_.ForgotPanel);
    scene_.start(Send_Reset(email));
}

void LoginScript::dismiss_error() {
    sounds_.button();
    show_only(errorReturnPanel);
}

Routine LoginScript::Check_Login(std::string email, std::string password) {
    auto request = ask("login.php", tagged("email", email) + tagged("password", password));
    const Answer answer = co_await request;
    // A refusal empties both fields, so they have to be typed anew after the error; after other
    // failures the text stays.
    if (answer.status() == status::kRefused) {
        typed(ui_.EmailInput).clear();
        typed(ui_.PasswordInput).clear();
    }
    if (const auto error = login_failure(answer)) co_return show_error(*error, ui_.LoginPanel);

    // Sign-up has no such step: its name was stored before the request and its avatar id came from
    // the account.
    account_.set_player_name(answer.field("display_name"));
    account_.set_avatar_id(answer.number("avatar_id"));
    login_success(answer);
}

Routine LoginScript::Send_Signup(std::string name, std::string email, std::string password) {
    auto request = ask("new_user.php", tagged("display_name", name) + tagged("email", email) +
                                           tagged("password", password) +
                                           tagged("avatar_id", account_.avatar_id()));
    const Answer answer = co_await request;
    if (answer.status() == status::kRefused) typed(ui_.SignupEmailInput).clear();
    if (const auto error = signup_failure(answer)) co_return show_error(*error, ui_.SignupPanel);
    login_success(answer);
}

Routine LoginScript::Send_Reset(std::string email) {
    auto request = ask("password_reset.php", tagged("email", email));
    const Answer answer = co_await request;
    if (answer.status() == status::kRefused) typed(ui_.ResetEmailInput).clear();
    if (const auto error = reset_failure(answer)) {
        // With kAppTooOld the same request would fail again, so OK leads to the log-in panel and
        // not back to the reset form.
        const bool retry_is_futile = answer.status() == status::kAppTooOld;
        co_return show_error(*error, retry_is_futile ? ui_.LoginPanel : ui_.ForgotPanel);
    }
    show_only(ui_.ResetConfiration);
}

// Only the status may be logged: the request holds the password, the answer the session key.
Task<Answer> LoginScript::ask(std::string_view endpoint, std::string fields) {
    // endpoint is a view that has to outlive the wait below; the routines pass literals.
    auto request =
        send_request(scene_, endpoint, tagged("version", Common::Get_Version()) + fields);
    ui_.BusyText->active = true;
    Answer answer = co_await request;
    ui_.BusyText->active = false;
    if (!answer.failed) scene_.log(std::string(endpoint) + ": " + std::to_string(answer.status()));
    co_return answer;
}

void LoginScript::login_success(const Answer& answer) {
    account_.log_in(answer.number("user_id"), answer.field("sk"));
    scene_.load(account_.take_last_scene(scenes::kProfile));
}

void LoginScript::show_only(const Node* panel) {
    for (Node* each :
         {ui_.LoginPanel, ui_.SignupPanel, ui_.ForgotPanel, ui_.ResetConfiration, ui_.ErrorPanel}) {
        each->active = each == panel;
    }
}

// dismiss_error reads the stored panel later. It has to be one that show_only knows, or OK would
// leave no panel at all.
void LoginScript::show_error(LoginError error, Node* ReturnPanel) {
    set_text(*ui_.ErrorHeader, error.header);
    set_text(*ui_.ErrorText, error.text);
    errorReturnPanel = ReturnPanel;
    show_only(ui_.ErrorPanel);
}

}  // namespace tresk
