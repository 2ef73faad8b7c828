// From the lobby's rooms to the table, with nothing handed over by the test.

#include "core/Pictures.h"
#include "online/OnlineTest.h"
#include "profile/Photo.h"

namespace tresk {
namespace {

using testing::ElementsAre;

// The guests share one world, so waiting for them in turn ends when the last has arrived.
void await_table(Party& party) {
    for (Guest& guest : party.guests) await_scene(party.world, guest.app, scenes::kOnlineGame);
}

// Seats are counted from the guest's own place, so one table reads Ann, Radoza, Bob for Ann and
// Bob, Ann, Radoza for Bob.
std::vector<std::string> names_at_table(Guest& guest) {
    std::vector<std::string> names;
    for (const Seat& seat : guest.table().seats) names.push_back(seat.name());
    return names;
}

const Picture& face(Guest& guest, int seat) {
    return guest.game().view().objects.seat(seat).Avatar->image->picture;
}

TEST(Arrival, FriendsSitAsInTheRoomAndPlayByTheHostsRules) {
    Party party(kTwo);
    for (Guest& guest : party.guests) guest.app.launch();
    HeadlessApp& host = party[0].app;
    // The host alone changes the deck in the room, so a double deck at Bob's table shows that the
    // rules came from her.
    start_game_with_friends(
        party.world, party.apps(), [&] { host.tap("Decks/Selection"); }, true);
    await_table(party);
    ASSERT_TRUE(party.play_to(party[1], Prompt::Card));

    EXPECT_THAT(names_at_table(party[0]), ElementsAre("Ann", "Radoza", "Bob"));
    EXPECT_THAT(names_at_table(party[1]), ElementsAre("Bob", "Ann", "Radoza"));
    EXPECT_EQ(face(party[1], 3), robot_picture(1));
    EXPECT_TRUE(party[1].table().rules.double_deck);
    EXPECT_EQ(party[1].table().rules, stored_house_rules(host.device.prefs));
}

TEST(Arrival, StrangersPlayAtAPublicTableAndMeetThereAgain) {
    Party party(kThree);
    for (Guest& guest : party.guests) guest.app.launch();
    enter_public_table(party.world, party.apps());
    await_table(party);
    for (Guest& guest : party.guests) {
        EXPECT_EQ(names_at_table(guest).front(), guest.user.name);
        EXPECT_THAT(names_at_table(guest), testing::UnorderedElementsAreArray(kThree));
    }
    // Kept because Play Again has to lead to a new game and not back into this one.
    const int first_game = party[0].app.device.prefs.get_int(pref::kGameId);
    expect_good_end(party);

    party.world.run_for(3);
    for (Guest& guest : party.guests) guest.app.tap("GameSummary/PlayAgainButton");
    await_table(party);
    EXPECT_NE(party[0].app.device.prefs.get_int(pref::kGameId), first_game);
    EXPECT_TRUE(party.play_to(party[0], Prompt::Card));
}

TEST(Arrival, AnUploadedPhotoShowsAtItsSeatAndInThePlayersPanel) {
    constexpr int kGrey = 200;
    Party party(kTwo);
    HeadlessApp& ann = party[0].app;
    // Queued before the launch, so that the gallery has a photo to give when its button is tapped.
    ann.device.gallery.events = {grey_photo(kGrey)};
    ann.launch(scenes::kAvatar);
    // Each tap needs its second to take effect before the next button is used; Save in particular
    // has to finish before the menu is opened.
    for (const char* button : {"GalleryButton", "SaveButton", "MenuButton"}) {
        ann.tap(button);
        party.world.run_for(1);
    }
    Guest& bob = party[1];
    bob.app.launch();
    start_game_with_friends(party.world, party.apps());
    await_table(party);
    // A photo may arrive later than the table itself.
    party.world.run_for(1);

    const auto photo = face(bob, 3).photo;
    ASSERT_TRUE(photo);
    // The grey may shift a little on its way through the upload, so 196 to 204 is accepted.
    EXPECT_NEAR(photo->rgba.front(), kGrey, 4);
    // Ann sees her photo at her own seat, and it must not spill over to seat 2, where nobody has
    // uploaded one.
    EXPECT_TRUE(face(party[0], kUserSeat).photo);
    EXPECT_FALSE(face(party[0], 2).photo);
    bob.app.tap("Opponent2Panel/Avatar");
    EXPECT_EQ(bob.app.find("PlayerInfoPanel/Portrait/Avatar")->image->picture.photo, photo);
}

}  // namespace
}  // namespace tresk
