/*
 * Fills in the profile form, online and offline, and checks the scene that follows, the error
 * shown, the stored account and the requests sent. Online, the service's details fill the form and
 * an update has to be accepted there; offline, the name is checked and stored on the device alone.
 * Whether a password still works is asked of the service directly, apart from the app.
 */
#include "profile/ProfileFixture.h"
#include "ui/ServiceClient.h"

namespace tresk {
namespace {

using Common::tagged;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ProfileTest : public ProfileFixture {
  protected:
    void update(std::string name, std::string password, std::string confirmation) {
        // A fresh launch for each update, so that the error panel of the case before is not in the
        // way.
        open(scenes::kProfile);
        app.type("PlayerName", std::move(name));
        app.type("Password", std::move(password));
        app.type("Confirm", std::move(confirmation));
        tap("UpdateButton");
    }
    void delete_account() {
        open(scenes::kProfile);
        tap("DeleteButton");
        tap("DeletePanel/ConfirmButton");
    }
    // Gives the status of a log-in with this password, 0 for success. The call does not pass
    // through the app, so canned answers and the app's session play no part in it.
    int login_status(const std::string& password) {
        return Common::get_xml_int(service.call("login.php", login_fields(ann.email, password)),
                                   "error");
    }
    std::string error() { return app.text_of("ErrorPanel/Panel"); }
};

TEST_F(ProfileTest, ChangesNameAndPasswordAndReturnsOnceToTheLastScene) {
    // The scene to which the update has to return.
    account.set_last_scene(std::string(scenes::kOpponents));
    update("Twelve chärs", "secret", "secret");
    EXPECT_EQ(app.scene_name(), scenes::kOpponents);
    EXPECT_EQ(login_status("secret"), 0);
    EXPECT_NE(login_status(ann.password), 0);
    // The query of this request carries the player's new details and must stay out of the log.
    EXPECT_THAT(app.device.log.text, Not(HasSubstr("update_user.php?")));

    // Opening the scene fetches the details, and the name held by the service replaces this one.
    account.set_player_name("Stale");
    open(scenes::kProfile);
    EXPECT_EQ(app.text_of("PlayerName"), "Twelve chärs");
    EXPECT_EQ(account.player_name(), "Twelve chärs");
    EXPECT_THAT(app.text_of("LoggedIn"), HasSubstr("Logged in as: a"));
    // The update has used up the stored last scene, so this leads to the menu and not to the
    // opponents again.
    tap("MenuButton");
    EXPECT_EQ(app.scene_name(), scenes::kMenu);
}

TEST_F(ProfileTest, ANameIsSentAndKeptWithOneSpaceBetweenWordsAndNoneAroundThem) {
    // The figure space before the name and the no-break space after it count as spaces and are
    // dropped, and the three between the words become one.
    update("\u2007Bea   Lee\u00A0", "secret", "secret");
    EXPECT_THAT(sent("update_user.php").at(0), HasSubstr(tagged("display_name", "Bea Lee")));
    EXPECT_EQ(account.player_name(), "Bea Lee");
}

TEST_F(ProfileTest, TheFirstFaultOfTheFormStopsTheUpdate) {
    // Where a case has several faults, the message shows which check comes first: short and other
    // differ and both have five characters, and the mismatch is reported. shört has five
    // characters in six bytes, so characters are counted. The names cover a soft hyphen, a braille
    // blank, a Cyrillic letter beside Latin ones, piled-up combining marks and a private-use
    // character. Reserved names are recognised through capitals, accents, dots and small capitals.
    const std::array<std::string, 4> cases[] = {
        {"", "", "", "Please enter a display name..."},
        {"   ", "secret", "secret", "Please enter a display name..."},
        {"Bea", "", "secret", "Please enter a new password..."},
        {"Bea", "secret", "", "Please enter password again to confirm..."},
        {"Bea", "short", "other", "Confirm password doesn't match..."},
        {"Bea", "shört", "shört", "Password must be at least 6 characters long..."},
        {"B|a", "secret", "secret", "A display name can't contain <"},
        {"B\u00ADa", "secret", "secret", "A display name can't contain invisible characters..."},
        {"B\u2800a", "secret", "secret", "A display name can't contain invisible characters..."},
        {"B\u0430a", "secret", "secret", "A display name can't mix letters of these alphabets..."},
        {"Ba\u0301\u0301\u0301", "secret", "secret", "A display name can't stack more"},
        {"Ba\u0903\u0903\u0903", "secret", "secret", "A display name can't stack more"},
        {"B\U0001D159a", "secret", "secret",
         "A display name can't contain invisible characters..."},
        {"B\uE000a", "secret", "secret", "A display name can't contain invisible characters..."},
        {"\u1D1B\u0280\u1D07s\u1D0B", "secret", "secret",
         "That name looks too much like one of ours..."},
        {"V\u00ECzu", "secret", "secret", "That name looks too much like one of ours..."},
        {"RADOZA", "secret", "secret", "That name looks too much like one of ours..."},
        {"Vi.zu", "secret", "secret", "That name looks too much like one of ours..."},
        {"tresk", "secret", "secret", "That name looks too much like one of ours..."},
        {"Bea", "</password>", "</password>", "A password can't"},
    };
    for (const auto& [name, password, confirmation, message] : cases) {
        update(name, password, confirmation);
        EXPECT_THAT(error(), HasSubstr(message));
        EXPECT_EQ(account.player_name(), "Ann");
    }
    EXPECT_THAT(sent("update_user.php"), IsEmpty());

    open(scenes::kProfile);
    // A name of 12 characters is accepted elsewhere; these 13 are refused and cleared as soon as
    // they are typed. The last text below has 14, but 7 once its spaces are reduced, so it stands.
    app.type("PlayerName", "Thirteen long");
    EXPECT_EQ(error(), "Name is too long...");
    EXPECT_EQ(app.text_of("PlayerName"), "");
    // Closes the error so that the field can be typed into again.
    app.back();
    app.type("PlayerName", "  Ann    Lee  ");
    EXPECT_EQ(app.text_of("PlayerName"), "  Ann    Lee  ") << "a name of seven as it is kept";
}

TEST_F(ProfileTest, OnlyStatusZeroCompletesAnUpdate) {
    // Status 1, status 9 and an answer without a status share the general message, while a lost
    // connection and statuses 3 and 4 have their own.
    const std::pair<HttpResponse, std::string_view> cases[] = {
        {no_connection, kCheckConnection}, {status(3), kPleaseUpdate},
        {status(4), kDownForMaintenance},  {status(9), kSomethingWentWrong},
        {status(1), kSomethingWentWrong},  {{.body = "<html>"}, kSomethingWentWrong},
    };
    for (const auto& [response, message] : cases) {
        canned["update_user.php"] = response;
        update("Bea", "secret", "secret");
        EXPECT_EQ(error(), message);
    }
}

TEST_F(ProfileTest, OfflineStoresOnlyASafeName) {
    app.device.shell.reachable = false;
    for (const auto& [button, next] :
         {std::pair{"UpdateButton", scenes::kMenu}, {"AvatarObject", scenes::kAvatar}}) {
        // The first pass ends by storing a real name, so the starting one is put back. It shows as
        // an empty field, and finding the field empty at each new launch proves that the refused
        // name before it was not stored.
        account.set_player_name("Player");
        for (const auto& [name, message] : {std::pair{"<b>", "A display name can't"},
                                            {"a|b", "A display name can't"},
                                            {"a\tb", "A display name can't"},
                                            {"\uFEFFa", "A display name can't"},
                                            {"Vi.zu", "That name looks too much"},
                                            {"  ", "Please enter a display name..."}}) {
            open(scenes::kProfile);
            EXPECT_EQ(app.text_of("PlayerName"), "");
            app.type("PlayerName", name);
            // The avatar button leaves the form as well, so it has to make the same checks before
            // it stores the name.
            tap(button);
            EXPECT_THAT(error(), HasSubstr(message));
        }
        tap("OkButton");
        // The three signs between the words, a no-break space among them, are stored as one space.
        app.type("PlayerName", "  Bea \u00A0 Lee ");
        tap(button);
        EXPECT_EQ(app.scene_name(), next);
        EXPECT_EQ(account.player_name(), "Bea Lee");
    }
    EXPECT_THAT(app.device.http.sent, IsEmpty());
}

TEST_F(ProfileTest, TheFirstOfflineGameAsksForANameAndGoesOnAfterTheAvatar) {
    // With neither an account nor a name, the way to a game leads through the profile first.
    account.log_out();
    app.device.prefs.remove(pref::kPlayerName);
    open(scenes::kMenu);
    tap("New Game");
    tap("Computer");
    app.type("PlayerName", "Bea");
    // The typed name has to survive the visit to the avatar scene, or UpdateButton would ask for
    // it again. The same tap must then go on to the game that was begun and not back to the menu.
    for (const char* button : {"AvatarObject", "NextButton", "SaveButton", "UpdateButton"})
        tap(button);
    EXPECT_EQ(app.scene_name(), scenes::kOpponents);
    EXPECT_TRUE(app.shows("Bea"));
}

TEST_F(ProfileTest, WhatNeedsAnAccountLeadsToTheLogIn) {
    // The details come back empty. The log-out button is still offered, but the friends tab leads
    // to the log-in scene.
    canned["get_user_info.php"] = {};
    open(scenes::kProfile);
    EXPECT_TRUE(app.find("LogoutButton"));
    tap("FriendsToggle");
    EXPECT_EQ(app.scene_name(), scenes::kLogin);

    canned.clear();
    // The user id is still stored, but without the session key the scene goes straight to the
    // log-in.
    app.device.secrets.key.reset();
    open(scenes::kProfile);
    EXPECT_EQ(app.scene_name(), scenes::kLogin);
}

TEST_F(ProfileTest, LoggingOutBeforeTheAnswerArrivesLeavesTheOfflineProfile) {
    account.set_player_name("Local");
    // launch does not wait, so the request for the details is still on its way when the log-out is
    // tapped. Its answer comes during that tap's second and must not bring Ann's name back over
    // Local.
    app.launch(scenes::kProfile);
    tap("LogoutButton");
    EXPECT_FALSE(account.user_id() || account.session_key());
    EXPECT_FALSE(app.find("Password") || app.find("DeleteButton") || app.find("LoggedIn"));
    EXPECT_EQ(app.text_of("PlayerName"), "Local");
    tap("LoginButton");
    EXPECT_EQ(app.scene_name(), scenes::kLogin);
}

TEST_F(ProfileTest, DeletesTheAccount) {
    delete_account();
    EXPECT_THAT(sent("delete_user.php"),
                ElementsAre(ann.user_id() + tagged("display_name", "Ann")));
    // With the account gone, the scene turns into the offline profile without an error, and the
    // old password no longer logs in.
    EXPECT_FALSE(app.find("ErrorPanel"));
    EXPECT_TRUE(app.find("LoginButton"));
    EXPECT_NE(login_status(ann.password), 0);
}

TEST_F(ProfileTest, TellsOfARefusedDeletion) {
    // The service refuses this key, so the account must still exist afterwards and accept the old
    // password.
    app.device.secrets.key = "expired";
    delete_account();
    EXPECT_EQ(error(), kSomethingWentWrong);
    EXPECT_EQ(login_status(ann.password), 0);
}

TEST_F(ProfileTest, TheFriendsTabRequestWaitsForALoggedInStart) {
    // Asks the profile to open at the friends tab. It is set once for both passes: the offline one
    // must keep the request and the online one uses it up, so false has to come first.
    app.device.prefs.set_int(pref::kFriendsTab, 1);
    for (const bool reachable : {false, true}) {
        app.device.shell.reachable = reachable;
        open(scenes::kProfile);
        EXPECT_EQ(app.find("FriendsTab") != nullptr, reachable);
        EXPECT_EQ(app.device.prefs.has(pref::kFriendsTab), !reachable);
    }
}

}  // namespace
}  // namespace tresk
