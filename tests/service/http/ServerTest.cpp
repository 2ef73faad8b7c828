/*
 * Sends real HTTP requests over loopback to a service run inside the test, and checks how the
 * server copes with long queries, multipart uploads, slow handlers and failures. The fixture
 * starts the service, keeps one connection to it and signs Ann up, so a test begins with a working
 * account. Mail passes through a member that a test can replace while the service runs, which lets
 * it stall or fail a password reset.
 */
#include "service/http/Server.h"

#include <gmock/gmock.h>

#include <fstream>
#include <future>

#include "core/Common.h"
#include "platform/Jpeg.h"
#include "rig/TemporaryFolder.h"
#include "service/http/Loopback.h"
#include "service/http/Shell.h"

namespace tresk::service {
namespace {

using Common::get_xml_int;
using Common::tagged;
using testing::ElementsAre;

class ServerTest : public testing::Test {
  protected:
    std::string target(std::string_view endpoint, const std::string& fields) const {
        return loopback.target(endpoint, fields);
    }
    std::string reset_target() const {
        return target("password_reset.php", kVersionField + tagged("email", ann.email));
    }

    // The mailer and the log come before loopback because its callbacks use them: members are
    // destroyed in reverse order, so both outlive the server.
    Mailer mailer;
    std::vector<std::string> log;
    Loopback loopback{
        {.now = system_clock(), .send_mail = [this](const Mail& mail) { mailer(mail); }},
        [this](const std::string& line) { log.push_back(line); }};
    Connection& connection = loopback.connection;
    const Caller call = loopback.caller();
    const TestUser ann = sign_up(call, "Ann");
};

TEST_F(ServerTest, TheQueryArrivesAsItWasSent) {
    const std::string fields = "<q>Ann</q>~~~???";
    // The 16 bytes encode to a text that ends in "Pn5+fj8/Pw==", which holds the three characters
    // that URL decoding could change.
    ASSERT_THAT(Common::base64encode(fields), testing::ContainsRegex("\\+.*/.*="));
    EXPECT_EQ(get_xml_int(call("send_search.php", fields), "u"), ann.id);

    // Base64 makes 32,816 characters of these 24,610 bytes, just past the 32,768 of 32 KiB.
    const std::string longest = target("send_search.php", "<q>Ann</q>" + std::string(24'600, 'x'));
    ASSERT_GT(longest.size(), 32 * 1024);
    EXPECT_EQ(get_xml_int(connection.get(longest).body, "u"), ann.id);
}

TEST_F(ServerTest, TakesAMultipartUploadButNotAnEndlessOne) {
    const TemporaryFolder folder;
    Texture noise{.width = 300, .height = 300};
    // Noise compresses badly, so the JPEG is large for its 300 by 300 pixels.
    for (int i = 0; i < 300 * 300 * 4; ++i) noise.rgba.push_back(loopback.random.range(0, 256));
    const std::string photo = encode_jpeg(noise);
    const auto post = [&](const std::string& file, const std::string& how) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // curl reads it.
        std::ofstream(folder.path / "file") << file;
        return shell(folder.path, "curl -s --noproxy '*' " + how + " http://127.0.0.1:" +
                                      std::to_string(loopback.port()) + "/apps/image_upload.php");
    };
    const std::string picture = " -F 'UserPic=@file;filename=avatar.jpg;type=image/jpg'";
    const std::string form = "-F user_id=11 -F sk=" + ann.key + picture;
    EXPECT_EQ(post(std::string(1'000'000, 'x'), form), "Too large\n");
    EXPECT_EQ(post(photo, "-H 'Content-Type: image/jpeg' --data-binary @file"),
              "Not a multipart form\n");
    EXPECT_EQ(post(photo, form + " -F x="), "Broken form\n");
    EXPECT_EQ(post(photo, "-F device_id=" + std::string(65, 'd') + picture), "Broken form\n");
    const std::string taken = post(photo, form);
    const int id = get_xml_int(taken, "avatar_id");
    EXPECT_EQ(taken, "<error>0</error>" + tagged("avatar_id", id));
    // What is served is the upload decoded and encoded again, not the bytes that were sent.
    EXPECT_EQ(connection.get("/apps/userpics/" + std::to_string(id) + ".jpg").body,
              encode_jpeg(*decode_jpeg(photo)));
}

TEST_F(ServerTest, ASlowRequestHoldsNobodyElseUp) {
    std::promise<void> mailing, may_finish;
    // Both promises can be used only once, so this mailer serves a single mail.
    mailer = [&](const Mail&) {
        mailing.set_value();
        may_finish.get_future().wait();
    };
    Connection slow(loopback.port());
    slow.ask(reset_target());
    // The reset must be inside the mailer before the other requests go out, or they might be
    // answered without anything holding them up.
    mailing.get_future().wait();

    EXPECT_EQ(connection.get(target("m_check_in.php", "<g>1</g>" + ann.u())).status, 200);
    EXPECT_EQ(get_xml_int(call("get_inbox.php", ann.u()), "error"), 0);
    EXPECT_EQ(get_xml_int(call("login.php", login_fields(ann.email, ann.password)), "error"), 0);
    may_finish.set_value();
    EXPECT_EQ(slow.receive().value().body, "<error>0</error>");
}

TEST_F(ServerTest, AFailureIsReportedAsOneAndLoggedWithoutTheQuery) {
    mailer = sendmail_mailer("false", [](const std::string&) {});
    EXPECT_EQ(connection.get(reset_target()).status, 500);
    // "false" is the mail command, which exits with a failure. The exact match on a single line
    // shows that neither the query nor the email address is logged.
    EXPECT_THAT(log, ElementsAre("a request failed: false did not accept a mail"));
    EXPECT_EQ(connection.get("/").status, 200);
}

}  // namespace
}  // namespace tresk::service
