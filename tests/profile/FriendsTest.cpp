/*
 * Runs the friends list and the blocked list through the same steps, with kSides holding the
 * controls and messages in which they differ. A test opens the profile scene at one tab, searches
 * for a player and adds or removes him, with answers from the service or canned ones. The loops
 * reuse one app and one service, so what a pass leaves on a list is still there for the next.
 */
#include "profile/ProfileFixture.h"

namespace tresk {
namespace {

using Common::tagged;
using testing::ElementsAre;
using testing::IsEmpty;

// One row for each tab. The texts must match what the app shows, so a change of wording there
// needs the same change here.
struct Side {
    std::string tab, list, add_button, remove_button, none_yet, question, none_left, refused, full;
};

const Side kSides[] = {
    {"FriendsToggle", "get_friends.php", "AddButton", "RemoveButton",
     "You haven't added any friends",
     "Are you sure you you want to remove Bob from your friends list?", "No friends added...",
     "Error retrieving friends...", "Maximum friends count exceeded..."},
    {"BlockedToggle", "get_blocked.php", "BlockButton", "UnblockButton",
     "You haven't blocked any users", "Are you sure you you want to unblock Bob?",
     "No blocked users...", "Error retrieving blocked users...",
     "Maximum blocked count exceeded..."},
};

// Builds one entry of a list answer: the tagged id and name, any further tags, and the bar that
// ends the entry.
std::string record(int id, const std::string& name, const std::string& more = "") {
    return tagged("u", id) + tagged("d", name) + more + "|";
}

class FriendsTest : public ProfileFixture {
  protected:
    // Launches the scene afresh, so the list is fetched again and a window left open by an earlier
    // step is gone.
    void open_tab(const std::string& tab) {
        open(scenes::kProfile);
        tap(tab);
    }
    void search(std::string text) {
        app.type("SearchText", std::move(text));
        tap("SearchButton");
    }
    std::vector<std::string> listed() {
        // Takes the names in the order of the rows, so that a test can check the sorting too.
        std::vector<std::string> names;
        for (const auto& row : app.find("ScrollView/Content")->children()) {
            names.push_back(row->child("Name").text->text);
        }
        return names;
    }

    // Initialised after the fixture's own members, so the service is ready and Ann is already
    // logged in.
    const TestUser bob = service.sign_up("Bob");
};

TEST_F(FriendsTest, AddsFromTheSearchAndRemovesAgain) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.tab);
        open_tab(side.tab);
        EXPECT_TRUE(app.shows(side.none_yet));
        search("bo");
        tap(side.add_button);
        // A cancelled question must send nothing: the check after the loop expects one request,
        // although the add button was tapped twice.
        tap("CancelButton");
        tap(side.add_button);
        tap("ConfirmButton");
        EXPECT_FALSE(app.find("SearchWindow") || app.shows(side.none_yet));
        EXPECT_THAT(listed(), ElementsAre("Bob"));

        open_tab(side.tab);
        search("Bob");
        EXPECT_FALSE(enabled(side.add_button));
        // Being on one list disables that list's button and leaves the other enabled, so a friend
        // can still be blocked.
        EXPECT_NE(enabled("AddButton"), enabled("BlockButton"));
        tap("CloseButton");
        tap(side.remove_button);
        EXPECT_TRUE(app.shows(side.question));
        tap("ConfirmButton");
        // A list emptied by hand has another message than one that arrives empty, which the
        // reopened tab shows below.
        EXPECT_TRUE(app.shows(side.none_left));
        EXPECT_THAT(listed(), IsEmpty());

        open_tab(side.tab);
        EXPECT_TRUE(app.shows(side.none_yet));
    }
    EXPECT_THAT(sent("send_add_friend.php"),
                ElementsAre(ann.user_id() + tagged("friend_id", bob.id)));
}

TEST_F(FriendsTest, TheBackKeyClosesTheQuestionThenTheListAndThenLeaves) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.tab);
        open_tab(side.tab);
        search("bo");
        tap(side.add_button);
        ASSERT_TRUE(app.find("ConfirmButton"));
        // The question lies over the search window, so the first press closes it and leaves the
        // window for the second.
        app.back();
        EXPECT_FALSE(app.find("ConfirmButton"));
        ASSERT_TRUE(app.find("SearchWindow"));
        app.back();
        EXPECT_FALSE(app.find("SearchWindow"));
        EXPECT_EQ(app.scene_name(), scenes::kProfile);
    }
    app.back();
    EXPECT_EQ(app.scene_name(), scenes::kMenu);
    EXPECT_THAT(sent("send_add_friend.php"), IsEmpty());
    EXPECT_THAT(sent("send_block_user.php"), IsEmpty());
}

TEST_F(FriendsTest, OnlineFriendsComeFirstAndDamagedRecordsAreSkipped) {
    // Three entries are dropped: the one with id 0, the one with an empty name and the text
    // without tags. Playing and Waiting follow Away in the answer but move ahead of it, and Bob,
    // added later without either tag, goes last.
    canned["get_friends.php"].body = status(0).body + record(21, "Away") + record(0, "Nobody") +
                                     record(22, "Playing", "<p>1</p>") + record(23, "") + "junk|" +
                                     record(24, "Waiting", "<p>0</p><t>1</t>");
    open_tab("FriendsToggle");
    search("Bob");
    tap("AddButton");
    tap("ConfirmButton");
    EXPECT_THAT(listed(), ElementsAre("Playing", "Waiting", "Away", "Bob"));
}

TEST_F(FriendsTest, TellsOfARefusedListAndOfAFullOne) {
    for (const Side& side : kSides) {
        canned[side.list] = status(9);
        open_tab(side.tab);
        EXPECT_TRUE(app.shows(side.refused));

        canned[side.list] = status(0);
        // A hundred entries fill the list. The add then brings up the error instead of the
        // question, and the search window is still open behind it.
        for (int id = 100; id < 200; ++id) canned[side.list].body += record(id, "Someone");
        open_tab(side.tab);
        search("Bob");
        tap(side.add_button);
        EXPECT_EQ(app.text_of("ErrorPanel/Panel"), side.full);
        tap("OkButton");
        EXPECT_TRUE(app.find("SearchWindow"));
    }
}

TEST_F(FriendsTest, SearchesOnlyForShortSafeText) {
    open_tab("FriendsToggle");
    // Empty text, 12 characters and a forbidden sign: each clears the field and sends nothing. The
    // text searched for below has 11 characters but 12 bytes, so the limit counts characters.
    for (const char* text : {"", "Twelve chars", "<"}) {
        search(text);
        EXPECT_EQ(app.text_of("SearchText"), "");
    }
    search("Eleven chär");
    EXPECT_THAT(sent("send_search.php"), ElementsAre("<q>Eleven chär</q>"));
    EXPECT_TRUE(app.shows("No players found..."));

    tap("CloseButton");
    search("Ann");
    EXPECT_FALSE(app.shows("No players found..."));
    EXPECT_FALSE(enabled("AddButton") || enabled("BlockButton")) << "the user's own row";
}

TEST_F(FriendsTest, ASearchIsAnsweredAlsoWhenTheUsersDetailsFailedMeanwhile) {
    service.sign_up("Anne");
    // The user's details fail to load while the search is on its way.
    const auto real = app.device.http.handler;
    app.device.http.handler = [&, real](const HttpRequest& request, const Http::Done& done) {
        const bool details = request.url.find("get_user_info.php") != std::string::npos;
        // The details fail after half a second, and the rest goes on to the earlier handler after
        // a whole one. The inner function copies request and done because it runs after this call
        // has returned.
        world.after(details ? 0.5 : 1,
                    [=, this] { details ? done(no_connection) : real(request, done); });
    };
    app.launch(scenes::kProfile);
    // app.tap does not wait, so the details have not failed yet when the search is sent.
    app.tap("FriendsToggle");
    search("Ann");
    world.run_for(1);
    ASSERT_TRUE(app.find("SearchWindow"));
    std::vector<std::pair<std::string, bool>> rows;
    for (const auto& row : app.find("SearchContainer/Content")->children()) {
        rows.emplace_back(row->child("Name").text->text,
                          row->child("AddButton").button->interactable);
    }
    // Ann's own row stays disabled even though her details did not arrive.
    EXPECT_THAT(rows, ElementsAre(testing::Pair("Ann", false), testing::Pair("Anne", true)));
}

TEST_F(FriendsTest, ARowOpensThePlayersFiguresAndPage) {
    canned["get_friends.php"].body =
        status(0).body + record(7, "Zoë L/..?#", "<a>500</a><r>1510</r><w>8</w><l>3</l><f>1</f>");
    // Avatar 500 is a photo that has to be fetched. As these bytes are no picture, avatar 0 is
    // shown.
    canned["userpics/500.jpg"].body = "not a picture";
    open_tab("FriendsToggle");
    tap("FriendRow");
    world.run_for(10);
    EXPECT_EQ(picture("PlayerInfoPanel/Avatar"), avatar_picture(0));
    for (const auto& [label, figure] : {std::pair{"PlayerInfoRating", "1510"},
                                        {"PlayerInfoWins", "8"},
                                        {"PlayerInfoLosses", "3"},
                                        {"PlayerInfoPenalty", "1"}}) {
        EXPECT_EQ(app.text_of(label), figure);
    }
    tap("ViewOnline");
    // The space becomes a hyphen, ë is escaped as its two UTF-8 bytes, the slash, question mark
    // and hash are escaped too, the dots stay, and the id 7 comes last.
    EXPECT_THAT(
        app.device.shell.opened_urls,
        ElementsAre(app.device.settings.site_url + "player-profile/Zo%C3%AB-L%2F..%3F%23-7"));
}

}  // namespace
}  // namespace tresk
