/*
 * Sends requests that are badly signed, carry a wrong key, lack fields or come from an old app,
 * and checks which refusal comes back. A bad signature shows in the HTTP status, while a wrong
 * key, a missing field or an old version shows as a number inside the answer. The tests use the
 * fixture of ServiceTest.h, which has already signed up Ann and Bob.
 */
#include "service/ServiceTest.h"

namespace tresk::service {
namespace {

using EnvelopeTest = ServiceTest;

// The signature is judged before the content: `p=*` gets 400 because its digest is right, while a
// wrong or absent digest gets 403 even for an endpoint that exists.
TEST_F(EnvelopeTest, BrokenEnvelopesGetHttpErrors) {
    const std::string salt = rig.settings.salt;
    const std::pair<std::string, int> cases[]{
        {signed_target(salt, "get_inbox.php", ann.u()), 200},
        {signed_target("OtherSalt!", "get_inbox.php", ann.u()), 403},
        {signed_target("OtherSalt!", "m_check_in.php", ann.u()), 403},
        {"/apps/get_inbox.php", 403},
        {"/apps/get_inbox.php?p=&k=", 403},
        {"/apps/get_inbox.php?p=*&k=" + Common::keyed_digest(salt, "*"), 400},
        {signed_target(salt, "no_such.php", ann.u()), 404},
        {"/apps/userpics/../tresk.db", 404},
        {"/apps/userpics/.jpg", 404},
    };
    for (const auto& [target, http_status] : cases) {
        EXPECT_EQ(rig.get(target).status, http_status) << target;
    }
}

TEST_F(EnvelopeTest, AKeyOpensOnlyItsOwnAccount) {
    // Ann needs a friend from the start, or a removal that went through by mistake would leave no
    // trace in the comparison at the end.
    call("send_add_friend.php", ann.user_id() + tagged("friend_id", bob.id));
    const std::string rest = kVersionField + tagged("friend_id", bob.id) +
                             tagged("block_id", bob.id) +
                             "<avatar_id>5</avatar_id><tb_id>3</tb_id>"
                             "<display_name>Mallory</display_name><password>stolen!</password>";
    const auto everything = [&] {
        return info(ann) + call("get_friends.php", ann.u()) + call("get_blocked.php", ann.u());
    };
    const std::string before = everything();
    for (const std::string& key : {bob.key, std::string("********"), std::string()}) {
        const std::string fields = tagged("user_id", ann.id) + tagged("sk", key) + rest;
        for (const char* endpoint :
             {"update_user.php", "update_avatar.php", "delete_user.php", "send_add_friend.php",
              "send_block_user.php", "send_remove_friend.php", "send_remove_block.php"}) {
            EXPECT_EQ(status(endpoint, fields), 9) << endpoint;
        }
        EXPECT_EQ(status("enter_table.php", fields), 4);
    }
    // The statuses alone would not show a change that was made before the refusal.
    EXPECT_EQ(everything(), before);
}

// The app takes most statuses for success, so each refusal must be one that it knows.
TEST_F(EnvelopeTest, MissingFieldsGetAStatusThatTheAppTakesForFailure) {
    const std::pair<const char*, const char*> cases[]{
        {"login.php", "<error>1</error>"},          {"new_user.php", "<error>2</error>"},
        {"password_reset.php", "<error>1</error>"}, {"get_select_table.php", "<error>4</error>"},
        {"new_game.php", "<error>1</error>"},       {"join_game.php", "<error>1</error>"},
        {"start_game.php", "<error>1</error>"},     {"waiting_check_in.php", "<e>1</e>"},
        {"pregame_check_in.php", "<e>1</e>"},       {"send_add_bot.php", "<error>1</error>"},
        {"get_user_stats.php", "<error>9</error>"}, {"send_search.php", "<error>9</error>"},
    };
    for (const auto& [endpoint, answer] : cases) {
        // Whole answers are compared because the two check-ins use the tag `e`, where status()
        // reads `error`.
        EXPECT_EQ(call(endpoint, kVersionField), answer) << endpoint;
    }
}

TEST_F(EnvelopeTest, OlderAppsAreToldToUpdate) {
    for (const char* endpoint :
         {"login.php", "new_user.php", "password_reset.php", "update_user.php", "update_avatar.php",
          "enter_table.php", "new_game.php", "join_game.php", "get_user_info.php"}) {
        // login.php and new_user.php get no login fields here and still answer 3, not the 1 and 2
        // of the test above: the version is looked at before the fields.
        EXPECT_EQ(status(endpoint, "<version>10</version><v>10</v>" + ann.user_id()), 3)
            << endpoint;
    }
}

}  // namespace
}  // namespace tresk::service
