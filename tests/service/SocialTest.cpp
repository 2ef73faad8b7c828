/*
 * Checks what users do with each other outside a game: friend and block lists, the search for
 * names, and the notices in the inbox. The tests change something through one user's requests and
 * then read the lists of that user or of the other one, since most of the rules are about who gets
 * to see a change.
 */
#include "service/ServiceTest.h"

namespace tresk::service {
namespace {

class SocialTest : public ServiceTest {
  protected:
    int add_friend(const TestUser& user, int friend_id) {
        return status("send_add_friend.php", user.user_id() + tagged("friend_id", friend_id));
    }
    std::string friends(const TestUser& user) { return call("get_friends.php", user.u()); }
    std::string inbox(const TestUser& user) { return call("get_inbox.php", user.u()); }
    std::vector<int> search(const char* text) {
        return column(call("send_search.php", tagged("q", text)), "u");
    }
};

TEST_F(SocialTest, FriendsAndBlocksAreSeparateOneSidedLists) {
    for (const int id : {cy.id, bob.id, bob.id}) EXPECT_EQ(add_friend(ann, id), 0);
    // Refused are Ann herself, the robot 1, the sender 10 of the welcome notice, and ids that
    // nobody has.
    for (const int id : {ann.id, 1, 10, 999, -1}) EXPECT_EQ(add_friend(ann, id), 9) << id;
    EXPECT_EQ(status("send_block_user.php",
                     "<game_id>5</game_id>" + ann.user_id() + tagged("block_id", cy.id)),
              0);
    // Bob was added twice and is listed once, and blocking Cy has not ended the friendship.
    EXPECT_THAT(column(friends(ann), "u"), ElementsAre(bob.id, cy.id));
    EXPECT_THAT(column(call("get_blocked.php", ann.u()), "u"), ElementsAre(cy.id));
    EXPECT_EQ(friends(bob), "<error>0</error>");

    call("send_remove_friend.php", ann.user_id() + tagged("friend_id", bob.id));
    call("send_remove_block.php", ann.user_id() + tagged("block_id", cy.id));
    EXPECT_THAT(column(friends(ann), "u"), ElementsAre(cy.id));
    EXPECT_EQ(call("get_blocked.php", ann.u()), "<error>0</error>");
}

TEST_F(SocialTest, AFriendIsOnlineForAWhileAfterUsingTheApp) {
    add_friend(ann, bob.id);
    rig.record_win(bob.id, cy.id);
    // Any request of Bob's would do to show him using the app. Ann's own requests do not count for
    // him, so `t` is 0 after 5 minutes.
    info(bob);
    EXPECT_EQ(friends(ann),
              "<error>0</error><u>12</u><d>Bob</d><a>0</a><r>1010</r><w>1</w><l>0</l><f>0</f>"
              "<q>-1</q><p>0</p><t>1</t>");
    pass(5min);
    EXPECT_THAT(column(friends(ann), "t"), ElementsAre(0));
}

TEST_F(SocialTest, SearchFindsTheStartOfANameTakenLiterally) {
    const TestUser anna = rig.sign_up("Anna");
    const TestUser odd = rig.sign_up("100% \"O'Dd\"");
    const int other_ann = get_xml_int(
        call("new_user.php", login_fields("other@example.org", "open sesame") +
                                 "<display_name>ANN</display_name><avatar_id>0</avatar_id>"),
        "user_id");
    rig.sign_up("Joanna");
    // The account with the win comes first in the search below, although Ann is older.
    rig.record_win(other_ann, cy.id);
    // Joanna is missing because `ann` is not at the start of her name.
    EXPECT_THAT(search("ann"), ElementsAre(other_ann, ann.id, anna.id));
    EXPECT_THAT(search("anna"), ElementsAre(anna.id));
    EXPECT_THAT(search("100% \"o'"), ElementsAre(odd.id));
    const TestUser elodie = rig.sign_up("Élodie");
    EXPECT_THAT(search("élo"), ElementsAre(elodie.id)) << "capitals beyond ASCII";
    // Signed up this late because the search for `ann` above would find her too.
    const TestUser ann_lee = rig.sign_up("Ann Lee");
    EXPECT_THAT(search(" Ann \u00A0 L"), ElementsAre(ann_lee.id)) << "spaces as in a name";
    // Each would find somebody if it were not taken literally from the start of the name: `%` and
    // `1_` as SQL patterns, `Jo*` as a prefix query, `nna` inside Anna, and `example` in a mail
    // address.
    for (const char* nothing : {"%", "1_", "'", "Jo*", "nna", "example"}) {
        EXPECT_THAT(search(nothing), IsEmpty()) << nothing;
    }
}

TEST_F(SocialTest, SearchFollowsRenamesAndDeletions) {
    const TestUser joanna = rig.sign_up("Joanna");
    call("update_user.php", kVersionField + ann.user_id() + tagged("display_name", "Zed") +
                                tagged("password", ann.password));
    call("delete_user.php", joanna.user_id());
    // Neither the old name of a renamed user nor the name of a deleted one may stay behind in the
    // search.
    EXPECT_THAT(search("ann"), IsEmpty());
    EXPECT_THAT(search("jo"), IsEmpty());
    EXPECT_THAT(search("ZED"), ElementsAre(ann.id));
}

TEST_F(SocialTest, ANewUserIsWelcomedWithALinkThatWorks) {
    const std::string notice = inbox(ann);
    EXPECT_EQ(get_xml_int(notice, "t"), 4);
    EXPECT_EQ(get_xml_int(notice, "f"), 10);
    EXPECT_EQ(get_xml_int(notice, "a"), 0);
    EXPECT_EQ(get_xml_data(notice, "r"), "Mar 01, 2027");
    // The link is nested: the `url` field stands inside the message `m`.
    const std::string link = get_xml_data(get_xml_data(notice, "m"), "url");
    ASSERT_TRUE(link.starts_with(rig.settings.site_url));
    // The site's URL ends with a slash. Cutting one character less than its length keeps that
    // slash, with which the target of a request has to begin.
    EXPECT_EQ(rig.get(link.substr(rig.settings.site_url.size() - 1)).status, 200);
}

TEST_F(SocialTest, ANewFriendIsToldOnceUnlessHeHasBlockedTheSender) {
    // The block comes first, so Cy's request leaves no notice with Bob.
    call("send_block_user.php", bob.user_id() + tagged("block_id", cy.id));
    add_friend(cy, bob.id);
    add_friend(ann, bob.id);
    // Removing and adding again must not send a second notice.
    call("send_remove_friend.php", ann.user_id() + tagged("friend_id", bob.id));
    add_friend(ann, bob.id);
    EXPECT_THAT(column(inbox(bob), "f"), ElementsAre(ann.id, 10));
    EXPECT_EQ(get_xml_data(inbox(bob), "m"), "Ann added you as a friend.");
}

TEST_F(SocialTest, OnlyItsOwnerReadsOrDeletesANotice) {
    add_friend(ann, bob.id);
    // The newest notice comes first in the inbox, and reading a tag from the whole list gives the
    // first one. Here that is the notice about Ann, ahead of the welcome.
    const std::string newest = tagged("i", get_xml_int(inbox(bob), "i"));
    EXPECT_EQ(status("send_read_inbox.php", cy.user_id() + newest), 9);
    EXPECT_EQ(status("send_delete_inbox.php", cy.user_id() + newest), 9);
    // Both notices are still unread, so Cy's refused requests changed nothing.
    EXPECT_EQ(get_xml_int(info(bob), "nm"), 2);

    EXPECT_EQ(status("send_read_inbox.php", bob.user_id() + newest), 0);
    // A notice that was read has `s` 2 and an unread one 1; `nm` counts the unread ones.
    EXPECT_THAT(column(inbox(bob), "s"), ElementsAre(2, 1));
    EXPECT_EQ(get_xml_int(info(bob), "nm"), 1);
    EXPECT_EQ(status("send_delete_inbox.php", bob.user_id() + newest), 0);
    EXPECT_THAT(column(inbox(bob), "f"), ElementsAre(10));
}

}  // namespace
}  // namespace tresk::service
