/*
 * Checks what becomes of rooms and pictures that nobody uses any longer, and what an upgrade keeps
 * of an older file. The room test follows three users through the positions that the service gives
 * them, then lets time pass until the rooms are gone. The upgrade test writes rows in the older
 * form, starts a service on that file and moves its clock past the pictures' day.
 */
#include "rig/TemporaryFolder.h"
#include "service/Database.h"
#include "service/ServiceTest.h"

namespace tresk::service {
namespace {

class CrowdTest : public ServiceTest {
  protected:
    std::string open(const TestUser& host) {
        return get_xml_data(call("new_game.php", new_game_fields(host)), "game_code");
    }
    std::string join(const TestUser& user, const std::string& code) {
        return call("join_game.php", join_game_fields(user, code));
    }
};

TEST_F(CrowdTest, AUserSitsInOneRoomAtATimeAndAClosedRoomLeavesNoTrace) {
    const std::string anns = open(ann);
    // The id of the game is kept to ask for it after its room has closed.
    const int anns_game = get_xml_int(join(bob, anns), "game_id");
    const std::string bobs = open(bob);
    EXPECT_EQ(get_xml_int(join(cy, anns), "position"), 2) << "Bob has left Ann's room";
    EXPECT_EQ(get_xml_int(join(cy, bobs), "position"), 2) << "and Cy Ann's";
    call("send_i_quit.php", bob.user_id());
    // Joining again shows where Cy stands now: with Bob gone, Cy moves up from 2 to 1.
    EXPECT_EQ(get_xml_int(join(cy, bobs), "position"), 1);

    // Eleven minutes without a request are enough for the rooms to close, so the old code leads
    // nowhere and the game's check-in reports an error.
    pass(11min);
    EXPECT_EQ(join(cy, bobs), "<error>5</error><players>0</players>");
    EXPECT_EQ(get_xml_int(call("pregame_check_in.php", tagged("g", anns_game) + ann.u()), "e"), 1);
    EXPECT_NE(open(cy), "") << "nothing is left of the rooms that went";
}

TEST(UpgradeTest, AnOlderFileKeepsItsUsersAndPictures) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "tresk.db";
    {
        Database older(file, 1);
        // The avatar 100 is the id of the first picture below, the second gets 101 and is shown by
        // no user.
        older.run(
            "INSERT INTO users (email, name, password_hash, avatar_id, rating)"
            " VALUES ('jo@example.org', 'Joanna', '-', 100, 1000)");
        for (int i = 0; i < 2; ++i)
            older.run("INSERT INTO pictures (owner_id, jpeg) VALUES (0, 'x')");
    }
    // The upgrade gives the pictures a day from the moment it runs.
    Time elapsed = system_clock()() - ServiceRig::kStart;
    ServiceRig rig([&] { return elapsed; }, 1, file);
    const auto served = [&](int id) {
        return rig.get("/apps/userpics/" + std::to_string(id) + ".jpg").status;
    };
    EXPECT_THAT(column(rig.call("send_search.php", "<q>JOA</q>"), "u"), ElementsAre(11));
    // The first tick comes within the day, so even the unused picture has to survive it.
    rig.service.tick();
    EXPECT_EQ(served(101), 200);
    // An hour more than the day, after which being shown is what decides.
    elapsed += 25h;
    rig.service.tick();
    EXPECT_EQ(served(100), 200) << "Joanna shows it";
    EXPECT_EQ(served(101), 404);
}

}  // namespace
}  // namespace tresk::service
