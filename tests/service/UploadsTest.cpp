/*
 * Uploads pictures, by way of the whole service or directly through the steps of Uploads: admits()
 * before any decoding, redraw() to draw the picture anew, and store() to give out an id. A picture
 * belongs to the account that sent it with its key, or waits under a device until an account shows
 * it as its avatar and so takes it over. Around this the tests set the bounds: what counts as a
 * picture, how many an hour a network may send and how many may wait. The last two cover the
 * drawing of ids and the opening of an older database.
 */
#include <algorithm>

#include "platform/Jpeg.h"
#include "rig/TemporaryFolder.h"
#include "service/ServiceTest.h"
#include "service/Subjects.h"

namespace tresk::service {
namespace {

std::string jpeg(int width, int height) {
    Texture texture{.width = width, .height = height};
    // The value rises by one every 700 entries, which is 175 pixels, so the picture has some
    // content and is the same in each run.
    for (int i = 0; i < width * height * 4; ++i) texture.rgba.push_back(i / 700);
    return encode_jpeg(texture);
}

class UploadsTest : public ServiceTest {
  protected:
    using Form = std::map<std::string, std::string>;

    int upload(const std::string& file, Form sender, Networks networks = {}) {
        sender["UserPic"] = file;
        // The fields are initialized in the order written, so `peer` takes the first network
        // before `networks` is moved from; the other way round it would read a list already given
        // away.
        const Request request{.target = "/apps/image_upload.php",
                              .form = std::move(sender),
                              .peer = networks.empty() ? "" : networks.front(),
                              .networks = std::move(networks)};
        return get_xml_int(rig.service.answer(request).body, "avatar_id");
    }
    static Form as(const TestUser& user) {
        return {{"user_id", std::to_string(user.id)}, {"sk", user.key}};
    }
    // A device has no account yet, so no key goes with its id.
    static Form device(const std::string& id) { return {{"device_id", id}}; }
    int choose(const TestUser& user, int avatar_id) {
        // Gives 0 when the avatar is set, and 9 when the picture does not exist or belongs to
        // another account.
        return status("update_avatar.php",
                      kVersionField + user.user_id() + tagged("avatar_id", avatar_id));
    }
    Answer download(int id) { return rig.get("/apps/userpics/" + std::to_string(id) + ".jpg"); }

    const std::string photo = jpeg(300, 300);
};

TEST_F(UploadsTest, AnUploadBecomesAnAvatarAndGoesWithItsAccount) {
    // Ids from 100 up are uploads, and none exists yet; a negative id is no built-in picture
    // either.
    EXPECT_EQ(choose(ann, 100), 9);
    EXPECT_EQ(choose(ann, -1), 9);
    const int anns = upload(photo, as(ann));
    const int devices = upload(photo, device("ABCDEF123456"));
    const int bobs = upload(photo, as(bob));
    EXPECT_GE(std::min({anns, devices, bobs}), 100) << "never a built-in one";
    // Showing the device's picture makes it Ann's.
    EXPECT_EQ(choose(ann, devices), 0);
    EXPECT_EQ(get_xml_int(info(ann), "avatar_id"), devices);
    // What is served is the picture drawn anew, not the bytes that were sent.
    EXPECT_EQ(download(devices).body, encode_jpeg(*decode_jpeg(photo)));
    EXPECT_EQ(download(devices).content_type, "image/jpeg");
    EXPECT_EQ(choose(ann, anns), 0);
    EXPECT_EQ(choose(ann, 3), 0) << "the built-in pictures are everybody's";

    // Ann now shows picture 3, yet both uploads remain hers, the device's one too, because showing
    // it once was enough.
    for (const int of_ann : {anns, devices}) EXPECT_EQ(choose(bob, of_ann), 9) << of_ann;
    EXPECT_EQ(get_xml_int(info(bob), "avatar_id"), 0);
    // Signing up with an avatar claims it just as a later choice does.
    const int dees = upload(photo, device("ABCDEF123456"));
    EXPECT_EQ(get_xml_int(call("new_user.php", login_fields("dee@example.org", "open sesame") +
                                                   "<display_name>Dee</display_name>" +
                                                   tagged("avatar_id", dees)),
                          "error"),
              0);
    EXPECT_EQ(choose(bob, dees), 9) << "the first account to show it took it";

    call("delete_user.php", ann.user_id());
    EXPECT_EQ(download(anns).status, 404);
    EXPECT_EQ(download(devices).status, 404);
    EXPECT_EQ(download(bobs).status, 200);
}

TEST_F(UploadsTest, RefusesAnythingButAWholeAvatarFromSomebody) {
    // One pixel less or more than 300 by 300 is refused, as are half a file and a whole one
    // followed by 300,000 spaces.
    for (const std::string& file :
         {std::string(), std::string("<html>"), jpeg(300, 299), jpeg(301, 300),
          photo.substr(0, photo.size() / 2), photo + std::string(300'000, ' ')}) {
        EXPECT_EQ(upload(file, as(ann)), -1) << file.size();
    }
    EXPECT_EQ(upload(photo, {{"user_id", "99"}}), -1);
    EXPECT_EQ(upload(photo, {{"user_id", std::to_string(bob.id)}, {"sk", ann.key}}), -1)
        << "only with the account's own key";
    // A device id does not stand in for the account's missing key.
    EXPECT_EQ(upload(photo, {{"user_id", std::to_string(ann.id)}, {"device_id", "ABCDEF123456"}}),
              -1);
    EXPECT_EQ(upload(photo, device("")), -1);

    // Refused uploads count as well: thirty empty files use up the allowance, and even a good
    // picture is turned away until the hour is over.
    for (int i = 0; i < 30; ++i) upload("", as(ann));
    EXPECT_EQ(upload(photo, as(ann)), -1);
    pass(1h);
    EXPECT_GE(upload(photo, as(ann)), 100);
}

TEST_F(UploadsTest, PicturesWaitingForAnAccountAreBoundedInAll) {
    {
        // Fills all but one of the 10,000 places for waiting pictures; owner 0 marks a picture
        // that no account has claimed. One transaction spares a commit for each row, and it has to
        // be committed for the rows to stay.
        Database& database = rig.service.subjects().database;
        Database::Transaction transaction(database);
        for (int i = 0; i < 9'999; ++i) {
            database.run("INSERT INTO pictures (owner_id, uploaded, jpeg) VALUES (0, ?, '')",
                         elapsed);
        }
        transaction.commit();
    }
    // Two come in while one place is left; the second finds it taken once decoded.
    Uploads& uploads = rig.service.subjects().uploads;
    const Request request{.target = "/apps/image_upload.php",
                          .form = {{"device_id", "ABCDEF123456"}, {"UserPic", photo}}};
    // admits() reserves nothing, so both requests get past it and store() has to count again: the
    // first takes the 10,000th place and the second gets -1.
    ASSERT_TRUE(uploads.admits(request));
    ASSERT_TRUE(uploads.admits(request));
    const std::string redrawn = uploads.redraw(request);
    const int last = get_xml_int(uploads.store(request, redrawn), "avatar_id");
    EXPECT_GT(last, 0);
    EXPECT_EQ(get_xml_int(uploads.store(request, redrawn), "avatar_id"), -1);
    EXPECT_FALSE(uploads.admits(request)) << "refused before any decoding";
    EXPECT_EQ(upload(photo, device("ABCDEF123456")), -1);
    EXPECT_GT(upload(photo, as(ann)), 0) << "an account's upload waits for nobody";
    // Ann's choice takes the picture out of those that wait, which brings them back to 9,999.
    EXPECT_EQ(choose(ann, last), 0);
    EXPECT_GT(upload(photo, device("ABCDEF123456")), 0) << "once one is claimed";
}

TEST_F(UploadsTest, WiderIpv6NetworksTakeTwiceTheUploadsOfTheOnesWithin) {
    // 30 an hour from a /64, 60 from a /56 and 120 from a /48.
    const auto sender = [](int slash56, int slash64) {
        // The first argument picks the /56 and the second the /64; all senders share one /48. The
        // account is the same throughout, so these allowances belong to the networks and not to
        // the user.
        const std::string prefix = "2001:db8:0:" + std::to_string(slash56);
        return Networks{prefix + std::to_string(slash64) + "::/64", prefix + "00::/56",
                        "2001:db8::/48"};
    };
    const auto spend = [&](const Networks& networks, int tries) {
        for (int i = 0; i < tries; ++i) upload("", as(ann), networks);
    };
    const auto taken = [&](const Networks& networks) {
        return upload(photo, as(ann), networks) > 0;
    };
    spend(sender(1, 1), 29);
    EXPECT_TRUE(taken(sender(1, 1)));
    // The /64 refuses its 31st, and that refusal costs the /56 nothing: 30 and the 29 from the
    // second /64 make 59, so the next one is the 60th.
    EXPECT_FALSE(taken(sender(1, 1)));
    spend(sender(1, 2), 29);
    EXPECT_TRUE(taken(sender(1, 2))) << "the /56 takes a 60th";
    EXPECT_FALSE(taken(sender(1, 3))) << "the /56 has had its 60";
    // The refusal by the /56 is likewise not counted on the /48: 60 + 30 + 29 = 119, and one more
    // makes 120.
    spend(sender(2, 1), 30);
    spend(sender(2, 2), 29);
    EXPECT_TRUE(taken(sender(2, 2))) << "the /48 takes a 120th";
    EXPECT_FALSE(taken(sender(3, 1))) << "the /48 has had its 120";
    EXPECT_TRUE(taken({"192.0.2.1"}));
}

// Draws the lowest number every time, as the unluckiest draw would.
class LowestDraws final : public Random {
  public:
    int range(int low, int) override { return low; }
};

TEST(PictureIdsTest, AreNeverBuiltInOnesNorTakenOnes) {
    LowestDraws random;
    Service service({.salt = "0123456789",
                     .password_cost = PasswordCost::Token,
                     .now = [] { return ServiceRig::kStart; },
                     .send_mail = [](const Mail&) {}},
                    random);
    const Request request{.target = "/apps/image_upload.php",
                          .form = {{"device_id", "ABCDEF123456"}, {"UserPic", jpeg(300, 300)}}};
    // The first picture gets 100, the lowest id that is no built-in one. The second finds 100
    // taken however often it draws, so the service must give up with -1 instead of overwriting the
    // picture or drawing for ever.
    EXPECT_EQ(get_xml_int(service.answer(request).body, "avatar_id"), 100);
    EXPECT_EQ(get_xml_int(service.answer(request).body, "avatar_id"), -1);
}

TEST(PictureUpgradeTest, AnOlderFileKeepsThePicturesShownAndEachAccountsLastThree) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "tresk.db";
    {
        // Closed at the end of the block, so that `upgraded` opens a finished file. The rows below
        // count on the first user getting id 11, which makes Jo owner 11 and Al owner 12.
        Database older(file, 7);
        for (const auto& [email, avatar] :
             {std::pair{"jo@example.org", 105}, {"al@example.org", 101}}) {
            older.run(
                "INSERT INTO users (email, name, password_hash, avatar_id, rating)"
                " VALUES (?, 'Jo', '-', ?, 1000)",
                email, avatar);
        }
        // Jo's six uploads, of which Al shows the first as pictures could be shown before.
        for (int id = 101; id <= 106; ++id) {
            // The id doubles as the time of upload, so a higher id is a newer picture.
            older.run("INSERT INTO pictures (id, owner_id, uploaded, jpeg) VALUES (?, 11, ?, '')",
                      id, id);
        }
        older.run("INSERT INTO pictures (id, owner_id, uploaded, jpeg) VALUES (200, 0, 1, '')");
        older.run("INSERT INTO pictures (id, owner_id, uploaded, jpeg) VALUES (300, 12, 1, '')");
    }
    Database upgraded(file);
    std::vector<int> kept;
    for (auto row = upgraded.query("SELECT id FROM pictures ORDER BY id"); row.executeStep();) {
        kept.push_back(row.getColumn(0));
    }
    // 104 to 106 are Jo's last three and 101 survives because Al shows it, so only 102 and 103 go.
    // 200 still waits for an account, and 300 is Al's only upload.
    EXPECT_THAT(kept, ElementsAre(101, 104, 105, 106, 200, 300));
}

}  // namespace
}  // namespace tresk::service
