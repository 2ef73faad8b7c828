/*
 * Drives the log-in scene through signing up, logging in and resetting a password, and checks both
 * what the player sees and what is sent or stored. Input is typed into the panels of a headless
 * app, simulated time is run until the answer arrives, and expect_error() then closes the message
 * and checks the panel behind it. The tests of refusals share one scene over many rows, so each
 * row relies on the one before it having closed its message. The last test searches the log and
 * the preferences for secrets.
 */
#include "lobby/LobbyTest.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LoginTest : public LobbyTest {
  protected:
    LoginTest() { app.launch(scenes::kLogin); }

    // Starts from the log-in panel, where the button for a forgotten password is. A test that
    // stands on another panel has to tap CloseButton first.
    void reset(const std::string& email) {
        app.tap("ForgotButton");
        app.type("ResetEmailInput", email);
        app.tap("ResetButton");
    }

    // Checks the message, and where its button leads.
    void expect_error(std::string_view header, std::string_view return_panel) {
        EXPECT_EQ(app.text_of("ErrorHeader"), header);
        app.tap("ErrorPanel/OkButton");
        EXPECT_TRUE(app.find(return_panel));
        // Holds after each refusal: neither a user id nor a key may be left behind, since one of
        // them alone would already look like part of an account.
        EXPECT_FALSE(app.prefs.has(pref::kUserId) || app.device.secrets.key);
    }

    LobbyApp app{world, service};
};

TEST_F(LoginTest, AnAccountMadeOnOneDeviceLogsInOnAnother) {
    // Set before the sign-up, because the request takes the avatar from the preferences.
    app.prefs.set_int(pref::kAvatarIndex, 7);
    submit_signup(app, "Zoë", "zoe@example.org", "secret");
    await_scene(world, app, scenes::kProfile);
    EXPECT_THAT(app.sent("new_user.php"),
                ElementsAre("<version>11</version><display_name>Zoë</display_name>"
                            "<email>zoe@example.org</email><password>secret</password>"
                            "<avatar_id>7</avatar_id>"));

    LobbyApp other(world, service);
    // A remembered scene decides where the log-in leads: this one ends at the opponents, while a
    // log-in without it ends at the profile. It is used once and then removed, as checked below.
    other.prefs.set_string(pref::kLastScene, "Opponents");
    other.launch(scenes::kLogin);
    other.type("EmailInput", "zoe@example.org");
    other.type("PasswordInput", "secret");
    other.enter();
    await_scene(world, other, scenes::kOpponents);

    // An id missing on the first device would read as -1, which cannot pass for an account's id.
    EXPECT_EQ(other.prefs.get_int(pref::kUserId), app.prefs.get_int(pref::kUserId, -1));
    EXPECT_EQ(other.prefs.get_string(pref::kPlayerName), "Zoë");
    EXPECT_EQ(other.prefs.get_int(pref::kAvatarIndex), 7);
    EXPECT_FALSE(other.prefs.has(pref::kLastScene));
    other.launch();
    // Joining a table needs the stored key, so the count of one, which is this player, shows that
    // the key is valid.
    open_table_list(world, other);
    other.tap("Single Deck");
    world.run_for(1);
    EXPECT_TRUE(other.shows("1 players waiting...")) << "the service takes the stored key";
}

TEST_F(LoginTest, ANameIsSentAndKeptWithOneSpaceBetweenWordsAndNoneAroundThem) {
    // The name mixes no-break, ordinary and ideographic spaces. The two plain spaces and the
    // ideographic one between the words become a single space, and those at the ends go.
    submit_signup(app, "\u00A0Zo\u00EB  \u3000Ann\u3000", "zoe@example.org", "secret");
    await_scene(world, app, scenes::kProfile);
    EXPECT_THAT(app.sent("new_user.php").at(0),
                HasSubstr("<display_name>Zo\u00EB Ann</display_name>"));
    EXPECT_EQ(app.prefs.get_string(pref::kPlayerName), "Zo\u00EB Ann");
}

TEST_F(LoginTest, AResetMailsAPasswordThatLogsIn) {
    const TestUser ann = service.sign_up("Ann");
    reset(ann.email);
    // The panel closes as soon as the request is made; the answer comes only in the second that
    // follows.
    EXPECT_FALSE(app.find("ForgotPanel"));
    world.run_for(1);
    app.enter();  // its only button
    ASSERT_TRUE(app.find("LoginPanel"));
    submit_login(app, ann.email, service.mailed_password());
    await_scene(world, app, scenes::kProfile);
    EXPECT_EQ(app.prefs.get_int(pref::kUserId), ann.id);
}

TEST_F(LoginTest, ARefusalEmptiesOnlyWhatWasWrong) {
    const TestUser ann = service.sign_up("Ann");
    submit_login(app, ann.email, "not her password");
    world.run_for(1);
    expect_error("LOGIN FAILED", "LoginPanel");
    // The two texts are joined, so the check holds only if both fields are empty.
    EXPECT_EQ(app.text_of("EmailInput") + app.text_of("PasswordInput"), "");

    submit_signup(app, "Annie", ann.email, "secret");
    world.run_for(1);
    expect_error("EMAIL EXISTS", "SignupPanel");
    // Here only the email was at fault, so the password stays for the next attempt. The name has
    // been stored although the sign-up was refused.
    EXPECT_EQ(app.text_of("SignupEmailInput"), "");
    EXPECT_EQ(app.text_of("SignupPasswordInput"), "secret");
    EXPECT_EQ(app.prefs.get_string(pref::kPlayerName), "Annie");

    // Leads from the sign-up panel back to the log-in panel, where reset() begins.
    app.tap("CloseButton");
    reset("nobody@example.org");
    world.run_for(1);
    expect_error("RESET FAILED", "ForgotPanel");
    EXPECT_EQ(app.text_of("ResetEmailInput"), "");
}

TEST_F(LoginTest, BadInputIsRefusedInOrderAndNeverSent) {
    const struct {
        std::string email, password, header;
    } logins[] = {
        {"", "", "EMAIL BLANK"},
        {"bad", "", "PASSWORD BLANK"},
        {"bad", "ääääö", "WEAK PASSWORD"},
        {"a@b.c", "123456", "INVALID EMAIL"},
        {"a.b.cd", "123456", "INVALID EMAIL"},
        {"a@b@cd", "123456", "INVALID EMAIL"},
        {"a@b.c</email>", "123456", "INVALID EMAIL"},
        {"a@b.cd", "123<56", "INVALID PASSWORD"},
    };
    for (const auto& [email, password, header] : logins) {
        SCOPED_TRACE(email + " " + password);
        submit_login(app, email, password);
        expect_error(header, "LoginPanel");
    }

    // Blank fields come first, then a password that differs from its repetition, then a weak one,
    // and only then the form of the other fields. "Thirteen long" has 13 characters and is too
    // long, but with a weak password it is the password that gets reported. Names with control,
    // invisible, unassigned or private characters, with three combining marks in a row or with a
    // Cyrillic letter among Latin ones are invalid. Look-alikes of reserved names, by accents,
    // small capitals, dots or case, count as taken.
    const struct {
        std::string name, email, password, again, header;
    } signups[] = {
        {"", "", "", "", "NAME BLANK"},
        {" \u3000", "", "", "", "NAME BLANK"},
        {"Ann", "", "", "", "EMAIL BLANK"},
        {"Ann", "bad", "", "", "PASSWORD BLANK"},
        {"Ann", "bad", "abc", "", "CONFIRM PASSWORD"},
        {"Ann", "bad", "abc", "ABC", "CHECK PASSWORD"},
        {"Ann", "bad", "abc", "abc", "WEAK PASSWORD"},
        {"Ann", "bad", "abcdef", "abcdef", "INVALID EMAIL"},
        {"A>n", "a@b.cd", "abcdef", "abcdef", "INVALID NAME"},
        {"A|n", "a@b.cd", "abcdef", "abcdef", "INVALID NAME"},
        {"A\nn", "a@b.cd", "abcdef", "abcdef", "INVALID NAME"},
        {"A\u200Bn", "a@b.cd", "abcdef", "abcdef", "INVALID NAME"},
        {"\u202Enna", "a@b.cd", "abcdef", "abcdef", "INVALID NAME"},
        {" vizu ", "a@b.cd", "abcdef", "abcdef", "NAME TAKEN"},
        {"Vi.zu", "a@b.cd", "abcdef", "abcdef", "NAME TAKEN"},
        {"Tresk", "a@b.cd", "abcdef", "abcdef", "NAME TAKEN"},
        {"R\u0430doza", "a@b.cd", "abcdef", "abcdef", "INVALID NAME"},
        {"\u2800", "a@b.cd", "abcdef", "abcdef", "INVALID NAME"},
        {"Ann\u0301\u0301\u0301", "a@b.cd", "abcdef", "abcdef", "INVALID NAME"},
        {"a\u0903\u0903\u0903", "a@b.cd", "abcdef", "abcdef", "INVALID NAME"},
        {"An\u0378", "a@b.cd", "abcdef", "abcdef", "INVALID NAME"},
        {"An\uFFFE", "a@b.cd", "abcdef", "abcdef", "INVALID NAME"},
        {"An\uE000", "a@b.cd", "abcdef", "abcdef", "INVALID NAME"},
        {"A\U0001D159n", "a@b.cd", "abcdef", "abcdef", "INVALID NAME"},
        {"\u1D1B\u0280\u1D07s\u1D0B", "a@b.cd", "abcdef", "abcdef", "NAME TAKEN"},
        {"Vi\u0290u", "a@b.cd", "abcdef", "abcdef", "NAME TAKEN"},
        {"Tresk\u02D9", "a@b.cd", "abcdef", "abcdef", "NAME TAKEN"},
        {"Tr\u00E9sk", "a@b.cd", "abcdef", "abcdef", "NAME TAKEN"},
        {"V\u00ECzu", "a@b.cd", "abcdef", "abcdef", "NAME TAKEN"},
        {"Thirteen long", "bad", "abc", "abc", "WEAK PASSWORD"},
        {"Thirteen long", "a@b.cd", "abcdef", "abcdef", "NAME TOO LONG"},
        {"Ann", "<a@b.cd>", "abcdef", "abcdef", "INVALID EMAIL"},
        {"Ann", "a@b.cd", "abc>ef", "abc>ef", "INVALID PASSWORD"},
    };
    // One tap is enough for the whole loop, since closing a message leads back to the sign-up
    // panel.
    app.tap("SignupButton");
    for (const auto& [name, email, password, again, header] : signups) {
        SCOPED_TRACE(name + " " + email + " " + password);
        app.type("DisplayName", name);
        app.type("SignupEmailInput", email);
        app.type("SignupPasswordInput", password);
        app.type("ConfirmPasswordInput", again);
        app.tap("CreateAccountButton");
        expect_error(header, "SignupPanel");
    }

    for (const auto& [email, header] :
         {std::pair{"", "EMAIL BLANK"}, {"a@b.c", "INVALID EMAIL"}, {"a@b.c<", "INVALID EMAIL"}}) {
        // The first pass closes the sign-up panel with this, the later ones the reset panel that
        // the previous message led back to.
        app.tap("CloseButton");
        reset(email);
        expect_error(header, "ForgotPanel");
    }
    EXPECT_TRUE(app.device.http.sent.empty());
    // A name is stored only once a sign-up has got past these checks, so none may be there now.
    EXPECT_FALSE(app.prefs.has(pref::kPlayerName));
}

TEST_F(LoginTest, EscapeOrEnterClosesOnlyTheErrorAndKeepsWhatWasTyped) {
    app.tap("SignupButton");
    // Both keys must do the same. The first pass leaves the sign-up panel open, so the second can
    // type into it straight away.
    for (const auto key : {&HeadlessApp::back, &HeadlessApp::enter}) {
        app.type("DisplayName", "Ann");
        app.type("SignupEmailInput", "bad");
        app.type("SignupPasswordInput", "abcdef");
        app.type("ConfirmPasswordInput", "abcdef");
        app.tap("CreateAccountButton");
        ASSERT_EQ(app.text_of("ErrorHeader"), "INVALID EMAIL");
        (app.*key)();
        EXPECT_FALSE(app.find("ErrorPanel"));
        EXPECT_EQ(app.text_of("DisplayName"), "Ann");
        EXPECT_EQ(app.text_of("SignupEmailInput"), "bad");
    }
    // With the error gone, the back key goes one step at a time: from sign-up to log-in, and from
    // there to the menu.
    app.back();
    EXPECT_TRUE(app.find("LoginPanel"));
    app.back();
    EXPECT_EQ(app.scene_name(), scenes::kMenu);
}

TEST_F(LoginTest, EveryFailureHasItsMessageAndStoresNoAccount) {
    // A complete session, sent along with an unknown status: the status has to win, or an account
    // would be stored from a failed answer.
    const std::string session = "<user_id>12</user_id><sk>abc</sk>";
    const struct {
        HttpResponse answer;
        std::string login, signup, reset;
    } cases[] = {
        {kNoConnection, "Network Error", "NETWORK ERROR", "Network Error"},
        {with_status(2), "SERVER ERROR", "INVALID EMAIL", "SERVER ERROR"},
        {with_status(3), "UPDATE NEEDED", "UPDATE REQUIRED", "UPDATE NEEDED"},
        {with_status(4), "SERVER DOWN", "MAINTENANCE", "SERVER DOWN"},
        {with_status(9, session), "SERVER ERROR", "SERVER ERROR", "SERVER ERROR"},
        {kHotelPage, "SERVER ERROR", "SERVER ERROR", "SERVER ERROR"},
        {with_status(5, "<user_id>12</user_id>"), "SERVER ERROR", "SERVER ERROR", "SERVER ERROR"},
        {with_status(5, "<user_id>0</user_id><sk>abc</sk>"), "SERVER ERROR", "SERVER ERROR",
         "SERVER ERROR"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answer.body);
        // The same answer is scripted for all three endpoints, since one status can mean different
        // things to them: 2 is an invalid email at sign-up but a server error elsewhere.
        for (const auto endpoint : {"login.php", "new_user.php", "password_reset.php"}) {
            app.script[endpoint] = each.answer;
        }
        // Each case starts from a fresh scene, as the one before may have ended on the reset
        // panel.
        app.launch(scenes::kLogin);
        submit_login(app, "a@b.cd", "123456");
        world.run_for(1);
        expect_error(each.login, "LoginPanel");

        submit_signup(app, "Ann", "a@b.cd", "123456");
        world.run_for(1);
        expect_error(each.signup, "SignupPanel");

        app.tap("CloseButton");
        reset("a@b.cd");
        world.run_for(1);
        // A needed update is the one failure of a reset that leads back to the log-in panel.
        expect_error(each.reset, each.reset == "UPDATE NEEDED" ? "LoginPanel" : "ForgotPanel");
    }
}

// Base64 spells a text in one of three ways, by where in the request it starts.
std::vector<std::string> spellings(const std::string& secret) {
    std::vector<std::string> all{secret};
    for (std::size_t skipped = 0; skipped < 3; ++skipped) {
        // Base64 turns three bytes into four characters, so only whole groups look the same
        // whatever follows them. For a secret of 21 characters the pieces are 21, 18 and 18 long
        // after skipping 0, 1 and 2. A secret needs at least five characters: with fewer, a piece
        // would be empty, and an empty text is found in everything.
        const std::size_t whole_groups = (secret.size() - skipped) / 3 * 3;
        all.push_back(Common::base64encode(secret.substr(skipped, whole_groups)));
    }
    return all;
}

TEST_F(LoginTest, NeitherTheLogNorThePreferencesEverHoldASecret) {
    const std::string password = "correct-horse-battery";
    std::vector<std::string> secrets{password};
    std::string written;
    // Called after each step, so that a key is noted before the next log-in can replace it.
    const auto collect = [&] {
        world.run_for(3);
        if (app.device.secrets.key) secrets.push_back(*app.device.secrets.key);
        written += app.device.log.text + testing::PrintToString(app.prefs.values());
    };
    for (const bool connected : {true, false}) {
        app.launch(scenes::kLogin);
        submit_signup(app, "Ann", "ann@example.org", password);
        collect();
        app.launch(scenes::kLogin);
        submit_login(app, "ann@example.org", password);
        collect();
        for (const auto room : {scenes::kTableWaitingRoom, scenes::kPregameWaitingRoom}) {
            app.launch(room);
            collect();
        }
        // The second round runs with no handler at all, so the paths for a failed connection are
        // searched for secrets too.
        if (connected) app.device.http.handler = {};
    }

    // Guards against an empty success: a key must have been collected, and the log and the
    // preferences must really have been written to, before the absence of a secret means anything.
    ASSERT_GT(secrets.size(), 1);
    ASSERT_THAT(written, testing::AllOf(HasSubstr("login.php: 0"), HasSubstr("Ann")));
    for (const std::string& secret : secrets) {
        for (const std::string& text : spellings(secret))
            EXPECT_THAT(written, Not(HasSubstr(text)));
    }
}

}  // namespace
}  // namespace tresk
