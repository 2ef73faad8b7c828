#include <gmock/gmock.h>

#include "core/PrefKeys.h"
#include "harness/HeadlessApp.h"
#include "harness/LocalService.h"
#include "lobby/LoginRules.h"

namespace tresk {
namespace {

using ::testing::HasSubstr;

constexpr auto kEmail = "ann@example.com";
constexpr auto kPassword = "correct horse";

class Login : public ::testing::Test {
  protected:
    Login() {
        net.connect(app);
        open();
    }

    void open() {
        app.device.prefs.remove(pref::kUserId);
        app.device.prefs.set_string(pref::kLastScene, std::string(scenes::kOptions));
        app.launch(scenes::kLogin);
    }
    void submit(std::string_view button) {
        app.tap(button);
        world.run_for(1);
    }
    void sign_up() {
        app.tap("SignupButton");
        app.type("DisplayName", "Ann");
        app.type("SignupEmailInput", kEmail);
        app.type("SignupPasswordInput", kPassword);
        app.type("ConfirmPasswordInput", kPassword);
        submit("CreateAccountButton");
    }
    void log_in(const std::string& password) {
        app.type("EmailInput", kEmail);
        app.type("PasswordInput", password);
        submit("LoginButton");
    }
    bool logged_in() const { return app.device.prefs.has(pref::kUserId); }

    World world;
    LocalService net{world};
    HeadlessApp app{world};
};

TEST_F(Login, SignUpLogInAndResetLeaveNoSecretBehind) {
    sign_up();
    EXPECT_TRUE(logged_in());
    EXPECT_EQ(app.scene_name(), scenes::kOptions);

    open();
    log_in("wrong horse");
    EXPECT_TRUE(app.shows("LOGIN FAILED"));
    app.tap("OK");
    EXPECT_EQ(app.text_of("EmailInput"), "");
    app.tap("ForgotButton");
    app.type("ResetEmailInput", kEmail);
    submit("ResetButton");
    app.tap("Back to Log In");
    log_in(net.mailed_password());
    EXPECT_TRUE(logged_in());

    std::string written = app.device.log.text;
    for (const auto& [key, value] : app.device.prefs.values()) {
        if (const auto* text = std::get_if<std::string>(&value)) written += *text;
    }
    std::vector<std::string> secrets{kPassword, net.mailed_password(), *app.device.secrets.key};
    for (const HttpRequest& request : app.device.http.sent) {
        secrets.push_back(request.url.substr(request.url.find("p=") + 2, 40));
    }
    for (const std::string& secret : secrets) EXPECT_THAT(written, Not(HasSubstr(secret)));
}

TEST_F(Login, AHotelsWiFiPageLogsNobodyIn) {
    app.device.http.handler = [](const HttpRequest&, Http::Done done) { done({.body = "<html>"}); };
    log_in(kPassword);
    EXPECT_TRUE(app.shows("SERVER ERROR"));
    app.tap("OK");
    sign_up();
    EXPECT_TRUE(app.shows("SERVER ERROR"));
    EXPECT_FALSE(logged_in());
    EXPECT_FALSE(app.device.secrets.key);
    EXPECT_EQ(reset_failure({.text = "<html>"})->header, "SERVER ERROR");
}

TEST(LoginRules, TheFirstObjectionIsShown) {
    const auto header = [](std::optional<LoginError> error) { return error ? error->header : ""; };
    EXPECT_EQ(header(validate_login("a@b.cd", "123456")), "");
    EXPECT_EQ(header(validate_login("a@b.c", "123456")), "INVALID EMAIL");
    EXPECT_EQ(header(validate_login("nonsense", "")), "PASSWORD BLANK");
    EXPECT_EQ(header(validate_login(kEmail, "12345")), "WEAK PASSWORD");
    EXPECT_EQ(header(validate_login(kEmail, "</password>")), "INVALID PASSWORD");
    EXPECT_EQ(header(validate_signup("Ann", kEmail, "abc", "ABC")), "CHECK PASSWORD");
    for (const char* name : {"A|n", "A\nn", "<u>"}) {
        EXPECT_EQ(header(validate_signup(name, kEmail, kPassword, kPassword)), "INVALID NAME");
    }
}

}  // namespace
}  // namespace tresk
