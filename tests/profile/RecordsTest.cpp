/*
 * Drives the statistics, inbox, log-in and help screens of a headless app by taps and checks what
 * they show. A test usually puts state on the service first, then opens a scene and follows its
 * buttons, and at times asks the service again to see that a tap took effect there. Where the
 * answer itself is the subject, a canned one stands in for the service's. The app lives through a
 * whole test, so opened links and the way back pile up from one step to the next.
 */
#include "ProfileFixture.h"

namespace tresk {
namespace {

using Common::tagged;
using testing::ElementsAre;

class RecordsTest : public ProfileFixture {
  protected:
    // The assignment replaces the whole list, so a second call in a test leaves nothing of the
    // first answer.
    void answer_all_with(std::string text) { canned = {{".php", {.body = std::move(text)}}}; }
    std::string friends_of(const TestUser& user) {
        return service.call("get_friends.php", user.u());
    }
};

TEST_F(RecordsTest, WithoutAnAccountThereAreOfflineRecordsAndAWayToLogIn) {
    account.log_out();
    // Two wins of three games are 66.67 percent, shown as 66%, so the figure is cut and not
    // rounded. The x is no number and has to come out as 0.
    app.device.prefs.set_string(pref::kGameStats,
                                "<Player_Wins>2</Player_Wins>\n<Player_Losses>1</"
                                "Player_Losses>\n<Vazu_Wins>x</Vazu_Wins>\n");
    open(scenes::kStats);
    EXPECT_EQ(app.text_of("You_Percent"), "66%");
    EXPECT_EQ(app.text_of("Vazu_Wins"), "0");
    tap("OnlineToggle");
    EXPECT_EQ(app.scene_name(), scenes::kLogin);
    open(scenes::kInbox);
    EXPECT_EQ(app.scene_name(), scenes::kLogin);
}

TEST_F(RecordsTest, GamesPlayedShowAsFiguresAndLeadersWhoCanBeBefriended) {
    const TestUser bo = service.sign_up("Bo ?é");
    service.record_win(bo.id, ann.id);
    service.record_meld(ann.id, 4, {full_deck(false)[4], full_deck(false)[38]});
    open(scenes::kStats);
    EXPECT_EQ(app.text_of("Online_Losses"), "1");
    EXPECT_EQ(app.text_of("MeldPoints"), "4 meld points");
    EXPECT_EQ(app.find("BHCardPanel")->children().size(), 2);

    // Each tap needs the screen that the one before it opened, so the order matters.
    for (const char* target : {"Leaders", "Top_Rated/More", "TRRow/Bo ?é", "View Online"})
        tap(target);
    EXPECT_EQ(app.text_of("PlayerInfoWins"), "1 (100%)");
    const std::string& site = app.device.settings.site_url;
    // The name goes into the address as UTF-8 with escapes: the space turns into a hyphen, ? into
    // %3F and é into %C3%A9.
    EXPECT_THAT(app.device.shell.opened_urls,
                ElementsAre(site + "top-rated/",
                            site + "player-profile/Bo-%3F%C3%A9-" + std::to_string(bo.id)));
    // Opening the row again after the request shows that the button stays, but can't be pressed a
    // second time.
    for (const char* target : {"FriendButton", "ConfirmButton", "TRRow/Bo ?é"}) tap(target);
    EXPECT_FALSE(app.find("FriendButton")->button->interactable);
    EXPECT_THAT(friends_of(ann), testing::HasSubstr("Bo ?é"));

    for (const auto scene : {scenes::kStats, scenes::kMenu}) {
        app.back();
        EXPECT_EQ(app.scene_name(), scene);
    }
}

TEST_F(RecordsTest, BadAnswersLeaveTheStatisticsUsable) {
    // One of the four entries of the hand becomes a card: bad entries are dropped singly and don't
    // cost the rest. A single point also takes the singular.
    answer_all_with("<error>0</error><tb_id>3</tb_id><points>1</points><hand>12,48,x,-1</hand>");
    open(scenes::kStats);
    EXPECT_EQ(app.find("BHCardPanel")->children().size(), 1);
    EXPECT_EQ(app.text_of("MeldPoints"), "1 meld point");

    answer_all_with("<html>");
    open(scenes::kStats);
    EXPECT_TRUE(app.shows("Could not connect to server..."));
    tap("OkButton");
    EXPECT_TRUE(app.find("You_Wins"));
}

TEST_F(RecordsTest, NoticesAreReadAnsweredAndDeleted) {
    const TestUser bo = service.sign_up("Bo");
    service.call("send_add_friend.php", bo.user_id() + tagged("friend_id", ann.id));
    open(scenes::kInbox);
    for (const char* target : {"InboxRow/Bo", "FriendButton", "ConfirmButton", "InboxRow/Bo"})
        tap(target);
    EXPECT_THAT(friends_of(ann), testing::HasSubstr("<d>Bo</d>"));
    EXPECT_FALSE(app.find("FriendButton"));
    open(scenes::kMenu);
    // Bo's notice has been opened, so the count is for the other one, which is read and deleted
    // below.
    EXPECT_EQ(app.text_of("MessageCount"), "1");

    open(scenes::kInbox);
    // Once Bo's notice is gone, the bare InboxRow finds the one that remains.
    for (const char* target : {"InboxRow/Bo", "Delete", "InboxRow", "LinkButton"}) tap(target);
    EXPECT_EQ(app.device.shell.opened_urls.size(), 1);
    EXPECT_FALSE(app.shows("<url>") || app.find("FriendButton"));
    tap("Delete");
    open(scenes::kInbox);
    EXPECT_TRUE(app.shows("You don't have any notifications..."));
}

TEST_F(RecordsTest, OnlyWebLinksAreOffered) {
    for (const auto& [link, offered] :
         {std::pair{"https://example.org/", true}, {"file:///etc/passwd", false}, {"x", false}}) {
        // The record follows the error element after a bar, and its link sits inside the message
        // text.
        answer_all_with("<error>0</error>|<i>1</i><t>4</t><f>10</f><d>Tresk</d><m>See " +
                        tagged("url", link) + "</m><s>2</s>");
        open(scenes::kInbox);
        tap("InboxRow");
        EXPECT_EQ(app.find("LinkButton") != nullptr, offered) << link;
    }
}

TEST_F(RecordsTest, TheHelpKeepsItsPageWhenTurnedAndListsTheMelds) {
    open(scenes::kHowToPlay);
    // Twenty taps are more than the twelve pages, so the last page must hold against further ones.
    for (int page = 0; page < 20; ++page) app.tap("NextPage");
    app.resize({800, 800});
    EXPECT_EQ(app.text_of("LandscapeView/PageNumber"), "12 / 12");
    app.tap("Meld Scores");
    EXPECT_EQ(app.text_of("Double Run/Points"), "150");
    for (const auto scene : {scenes::kHowToPlay, scenes::kMenu}) {
        app.back();
        EXPECT_EQ(app.scene_name(), scene);
    }
}

}  // namespace
}  // namespace tresk
