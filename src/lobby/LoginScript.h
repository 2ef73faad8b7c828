/*
 * Declares the log-in screen: LoginScene holds the nodes that the build functions make, and
 * LoginScript connects them to the account and the service. The constructor builds the nodes;
 * Start then sizes them and shows the first panel, and Update follows window changes and the back
 * key.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Account.h"
#include "lobby/LoginRules.h"
#include "ui/Aspect.h"
#include "ui/Sounds.h"

namespace tresk {

// Null until build_scene has run; after that the code uses the pointers without a check.
struct LoginScene {
    Node* LoginPanel = nullptr;
    Node* EmailInput = nullptr;
    Node* PasswordInput = nullptr;

    Node* SignupPanel = nullptr;
    Node* DisplayName = nullptr;
    Node* SignupEmailInput = nullptr;
    Node* SignupPasswordInput = nullptr;
    Node* ConfirmPasswordInput = nullptr;

    Node* ForgotPanel = nullptr;
    Node* ResetEmailInput = nullptr;
    Node* ResetConfiration = nullptr;

    Node* ErrorPanel = nullptr;
    Node* ErrorHeader = nullptr;
    Node* ErrorText = nullptr;

    Node* BusyText = nullptr;
};

// Log-in, sign-up and password reset. It shows one panel at a time.
class LoginScript final : public Behaviour {
  public:
    explicit LoginScript(Scene& scene);

    void Start() override;
    void Update() override;

  private:
    void build_scene();
    void build_login_panel();
    void build_signup_panel();
    void build_reset_panels();
    void build_error_panel();
    void size_objects();

    void Close_Login();
    void Signup_Click();
    void Login_Click();
    void Create_Account_Click();
    void Reset_Click();
    void dismiss_error();

    // The strings come by value because a routine goes on after its caller has returned, when the
    // text of a field may have changed.
    Routine Check_Login(std::string email, std::string password);
    Routine Send_Signup(std::string name, std::string email, std::string password);
    Routine Send_Reset(std::string email);
    Task<Answer> ask(std::string_view endpoint, std::string fields);
    void login_success(const Answer& answer);

    void show_only(const Node* panel);
    void show_error(LoginError error, Node* ReturnPanel);

    Scene& scene_;
    Account account_;
    Sounds sounds_;
    AspectWatch aspect_;
    LoginScene ui_;
    // The panel that dismiss_error brings back; show_error sets it anew for each error.
    Node* errorReturnPanel = nullptr;
};

}  // namespace tresk
