/*
 * Sends requests to a service on a loopback port and moves its clock by hand, to check how long
 * wrong game codes shut somebody out and which uploaded pictures stay. Uploads and the joins whose
 * sender address matters go through curl; the rest use the test's own connection. The clock stands
 * still until pass moves it, so everything between two calls of pass happens at one instant.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <span>

#include "core/Common.h"
#include "platform/Jpeg.h"
#include "rig/ServiceRig.h"
#include "rig/TemporaryFolder.h"
#include "service/http/Loopback.h"
#include "service/http/Shell.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;
using Common::get_xml_data;
using Common::get_xml_int;
using Common::tagged;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A JPEG segment: its marker, then its length, which counts itself.
std::string segment(char marker, const std::string& content) {
    // The length goes high byte first: the Exif segment below holds 6 + 12 bytes, so its length is
    // 20, written as 0x00 0x14.
    const std::size_t length = content.size() + 2;
    return std::string{'\xFF', marker, static_cast<char>(length >> 8), static_cast<char>(length)} +
           content;
}

// The service on loopback, on a clock of the test's.
class CodesAndPicturesTest : public testing::Test {
  protected:
    std::string call(std::string_view endpoint, const std::string& fields) {
        return loopback.call(endpoint, fields);
    }
    // `from` is one of this machine's addresses.
    std::string curl(const std::string& from, const std::string& options,
                     const std::string& target) const {
        // Binding to another 127.x address makes the server see another sender. The target stands
        // in single quotes, so it must not hold one.
        return shell(folder.path, "curl -s --noproxy '*' --interface " + from + " " + options +
                                      " 'http://127.0.0.1:" + std::to_string(loopback.port()) +
                                      target + "'");
    }
    int join(const TestUser& user, const std::string& code, const std::string& from) {
        const std::string fields = join_game_fields(user, code);
        return get_xml_int(curl(from, "", loopback.target("join_game.php", fields)), "players");
    }
    int upload(const std::string& file, const std::string& sender) {
        // The temporary stream closes at the end of this statement, so curl finds the whole file.
        std::ofstream(folder.path / "file") << file;
        // The sender may bring a second -F along, as user_id and sk need.
        const std::string form = "-F " + sender + " -F 'UserPic=@file;type=image/jpg'";
        return get_xml_int(curl("127.0.0.1", form, "/apps/image_upload.php"), "avatar_id");
    }
    Answer download(int id) {
        return loopback.connection.get("/apps/userpics/" + std::to_string(id) + ".jpg");
    }
    void pass(Time span) {
        // Only the test's thread writes the time, so a load and a store will do; the tick comes
        // after, to work with the new time.
        elapsed = elapsed.load() + span;
        loopback.service.tick();
    }

    const TemporaryFolder folder;
    // Declared before loopback, whose clock reads it, so it is there first and goes last.
    std::atomic<Time> elapsed{};
    Loopback loopback{{.now = [this] { return ServiceRig::kStart + elapsed.load(); },
                       .send_mail = [](const Mail&) {}}};
    const Caller caller = loopback.caller();
    const TestUser ann = sign_up(caller, "Ann");
    const std::string photo = [] {
        Texture texture{.width = 300, .height = 300};
        // A pattern that climbs by 28 from row to row, each row being 1200 bytes.
        for (int i = 0; i < 300 * 300 * 4; ++i) texture.rgba.push_back(i * 7 / 300 % 256);
        return encode_jpeg(texture);
    }();
};

TEST_F(CodesAndPicturesTest, WrongCodesShutOutTheAccountAfterTwentyAndTheAddressAfterAHundred) {
    const std::string code = get_xml_data(call("new_game.php", new_game_fields(ann)), "game_code");
    const TestUser cy = sign_up(caller, "Cy");
    std::vector<TestUser> guessers;
    for (const char* name : {"Bob", "Dee", "Eve", "Fay", "Gus"}) {
        guessers.push_back(sign_up(caller, name));
    }
    const auto guess_wrong = [&](const TestUser& user) {
        // Five users with 20 guesses each make the address's 100, while Bob's 20 alone shut only
        // him out.
        for (int guess = 0; guess < 20; ++guess) {
            const auto answer =
                call("join_game.php", join_game_fields(user, "W" + std::to_string(guess)));
            ASSERT_EQ(get_xml_int(answer, "players"), 0);
        }
    };
    const TestUser& bob = guessers.front();
    guess_wrong(bob);
    EXPECT_EQ(join(bob, code, "127.0.0.2"), 0) << "the account is shut out";
    EXPECT_EQ(join(cy, code, "127.0.0.1"), 3) << "but not its neighbours";
    for (const TestUser& guesser : std::span(guessers).subspan(1)) guess_wrong(guesser);
    EXPECT_EQ(join(cy, code, "127.0.0.1"), 0) << "now the address is";
    EXPECT_EQ(join(cy, code, "127.0.0.2"), 3);
    // Both bans are over by now: Bob returns on the address that was shut.
    pass(10min);
    EXPECT_EQ(join(bob, code, "127.0.0.1"), 3);
}

TEST_F(CodesAndPicturesTest, AnUploadIsServedAsNothingButItsPixels) {
    const std::string secrets = segment('\xFE', "a secret comment") +
                                segment('\xE1', std::string("Exif\0\0", 6) + "secret place");
    // The first two bytes are the start marker, which must stay in front; the trailer lies behind
    // the end of the image.
    const std::string file = photo.substr(0, 2) + secrets + photo.substr(2) + "secret trailer";
    ASSERT_EQ(decode_jpeg(file)->width, 300);

    const Answer served =
        download(upload(file, "user_id=" + std::to_string(ann.id) + " -F sk=" + ann.key));
    EXPECT_EQ(served.body, encode_jpeg(*decode_jpeg(file)));
    EXPECT_THAT(served.body, Not(HasSubstr("secret")));
}

TEST_F(CodesAndPicturesTest, APictureUploadedWithoutAnAccountWaitsADayForOne) {
    const int taken = upload(photo, "device_id=ABCDEF123456");
    const int left = upload(photo, "device_id=ABCDEF123456");
    // Taking the picture as her avatar makes it Ann's, so the day's limit ends only the other.
    EXPECT_EQ(call("update_avatar.php", kVersionField + ann.user_id() + tagged("avatar_id", taken)),
              "<error>0</error>");
    pass(24h - 1s);
    EXPECT_EQ(download(left).status, 200);
    pass(1min);
    EXPECT_EQ(download(left).status, 404) << "within a minute of its day";
    EXPECT_EQ(download(taken).status, 200);

    call("delete_user.php", ann.user_id());
    EXPECT_EQ(download(taken).status, 404) << "it became Ann's";
}

TEST_F(CodesAndPicturesTest, AnAccountKeepsThePictureItShowsAndItsLastThreeUploads) {
    const TestUser bob = sign_up(caller, "Bob");
    const int bobs = upload(photo, "user_id=" + std::to_string(bob.id) + " -F sk=" + bob.key);
    const auto show = [&](int id) {
        const std::string fields = kVersionField + ann.user_id() + tagged("avatar_id", id);
        ASSERT_EQ(get_xml_int(call("update_avatar.php", fields), "error"), 0) << id;
    };
    std::vector<int> anns;
    const auto upload_as_ann = [&] {
        anns.push_back(upload(photo, "user_id=" + std::to_string(ann.id) + " -F sk=" + ann.key));
        // A second apart, so that there is no doubt which three are the last.
        pass(1s);
    };
    const auto kept = [&] {
        std::vector<bool> kept;
        for (const int id : anns) kept.push_back(download(id).status == 200);
        return kept;
    };
    upload_as_ann();
    show(anns[0]);
    for (int i = 0; i < 5; ++i) upload_as_ann();
    // The first stays because it is shown; of the others the last three, 3 to 5, stay.
    EXPECT_THAT(kept(), ElementsAre(true, false, false, true, true, true));
    show(anns[0]);
    EXPECT_THAT(kept(), ElementsAre(true, false, false, true, true, true)) << "saved again";
    show(anns[4]);
    EXPECT_THAT(kept(), ElementsAre(false, false, false, true, true, true)) << "shown nowhere";
    // This is the picture id 3, not her upload anns[3].
    show(3);
    EXPECT_THAT(kept(), ElementsAre(false, false, false, true, true, true));

    pass(1s);
    const int device = upload(photo, "device_id=ABCDEF123456");  // one of her last three now
    show(device);
    upload_as_ann();
    // The last three are now anns[5], the device's picture and anns[6].
    EXPECT_THAT(kept(), ElementsAre(false, false, false, false, false, true, true));
    EXPECT_EQ(download(device).status, 200);
    EXPECT_EQ(download(bobs).status, 200) << "it is somebody else's";

    // No pass here: all eight share one time, and each must still be there right after its upload.
    for (int i = 0; i < 8; ++i) {
        const int id = upload(photo, "user_id=" + std::to_string(ann.id) + " -F sk=" + ann.key);
        EXPECT_EQ(download(id).status, 200) << "the newest of those made at once, " << i;
    }
}

TEST_F(CodesAndPicturesTest, ThePicturesNextToOnesOwnAreNobodysToTake) {
    std::vector<int> devices;
    for (const char* device : {"AAAAAA000001", "AAAAAA000002", "AAAAAA000003"}) {
        devices.push_back(upload(photo, "device_id=" + std::string(device)));
    }
    const int own = upload(photo, "user_id=" + std::to_string(ann.id) + " -F sk=" + ann.key);
    for (int id = own - 3; id <= own + 3; ++id) {
        const std::string shown = kVersionField + ann.user_id() + tagged("avatar_id", id);
        // Each of the three ids on either side of her own gets the same error 9.
        EXPECT_EQ(get_xml_int(call("update_avatar.php", shown), "error"), id == own ? 0 : 9)
            << id - own;
    }

    // Ann's refused tries left the picture free: a sign-up that names it takes it over.
    const std::string dee = call("new_user.php", login_fields("dee@example.org", "open sesame") +
                                                     "<display_name>Dee</display_name>" +
                                                     tagged("avatar_id", devices.front()));
    const std::string dees =
        tagged("u", get_xml_int(dee, "user_id")) + tagged("sk", get_xml_data(dee, "sk"));
    EXPECT_EQ(get_xml_int(call("get_user_info.php", "<v>11</v>" + dees), "avatar_id"),
              devices.front());
}

}  // namespace
}  // namespace tresk::service
