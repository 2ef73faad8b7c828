/*
 * Plays the real program against a real service process, from signing up to the first trick, and
 * separately checks which TLS certificates HttpClient accepts. The twin in the fixture has a
 * simulated service and world of its own; it supplies the positions that the real window is
 * clicked at, so the two must be kept on the same screen. The helpers build on each other:
 * sign_up() leaves both at the menu, and start_game_with_robots() goes on from there and fills in
 * game, which the test then sends to the service. Progress is judged by the window's stored
 * preferences, its log and the service's own answers.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSslConfiguration>

#include "RealWindow.h"
#include "core/Common.h"
#include "core/PrefKeys.h"
#include "desktop/HttpClient.h"
#include "harness/LocalService.h"
#include "offline/maingame.h"
#include "rig/Connection.h"
#include "rig/ServiceProcess.h"
#include "sim/TapPlayer.h"

namespace tresk {
namespace {

using Common::tagged;

// A headless twin goes through the same screens, and tells where things are in the real window.
class EndToEnd : public testing::Test {
  protected:
    EndToEnd() {
        twins_service.connect(twin);
        // The layout depends on the window's shape, so a twin of another size would give places
        // that miss their targets in the real window.
        twin.resize(RealWindow::kSize);
        twin.launch();
    }

    Vec2 place_of(const Node& node) {
        const auto placed = place(twin.engine().scene().root());
        return std::ranges::find(placed, &node, &Placed::node)->rect.centre();
    }
    void click(std::string_view target) {
        // The place is looked up before the twin is tapped, because the tap may lead to another
        // screen where the target is gone. Only the twin's world is then run on; the real window
        // is not waited for, so callers poll where its progress matters.
        window.click(place_of(*twin.find(target)));
        twin.tap(target);
        world.run_for(2);
    }
    // Asks the service the window plays on, not the twin's, over a new connection for each call.
    std::string call(std::string_view endpoint, const std::string& fields) {
        return Connection(service.port())
            .get(signed_target(twin.device.settings.salt, endpoint, fields))
            .body;
    }

    void sign_up() {
        for (const char* target : {"newgame", "OnlineButton", "SignupButton", "SignupEmailInput"})
            click(target);
        // The last click put the focus in the address field; each tab moves it on, to the password
        // and then to its repetition.
        window.type("ann@example.org\tsecret\tsecret");
        window.press("Return");
        ASSERT_TRUE(eventually([&] { return window.stored().has(pref::kUserId); }));
        // The typing went to the real window alone, so the twin cannot sign up by itself. It is
        // logged in directly and put on the profile screen, from which one click takes both back
        // to the menu.
        twins_service.log_in(twin, "Ann");
        twin.launch(scenes::kProfile);
        click("MenuButton");
    }

    void start_game_with_robots() {
        for (const char* target : {"newgame", "OnlineButton", "InviteButton", "ContinueButton"})
            click(target);
        for (const int robots : {1, 2}) {
            const std::string seat = "Opponent" + std::to_string(robots);
            // Both places are taken while the twin shows them: the seat before its tap opens the
            // panel, the button before its tap confirms.
            const Vec2 empty_seat = place_of(*twin.find(seat));
            twin.tap(seat);
            const Vec2 confirm = place_of(*twin.find("AddBotPanel/ConfirmButton"));
            twin.tap("AddBotPanel/ConfirmButton");
            // The seats take no click before the service has opened the game.
            ASSERT_TRUE(eventually([&] {
                window.click(empty_seat);
                window.click(confirm);
                // The two clicks are repeated until the log shows this robot, with five seconds
                // for each attempt. The count must match exactly, so a robot added twice would
                // fail the step.
                return eventually([&] { return window.logged("ADD BOT") == robots; }, 5);
            }));
        }
        world.run_for(5);
        const Vec2 play = place_of(*twin.find("PlayButton"));
        ASSERT_TRUE(eventually([&] {
            window.click(play);
            return window.stored().has(pref::kPlayedOnlineGame);
        }));
        // Read after the game has begun, so that the game's id is among the stored values.
        const Preferences stored = window.stored();
        // A log-in of the test's own, beside the window's.
        const std::string key = Common::get_xml_data(
            call("login.php", login_fields("ann@example.org", "secret")), "sk");
        game = tagged("game_id", stored.get_int(pref::kGameId)) +
               tagged("user_id", stored.get_int(pref::kUserId)) + tagged("sk", key);
    }

    // Pass, every card, discard: whichever the table is asking for. A suit lies under the first.
    std::vector<Vec2> places_at_the_table() {
        twin.launch(scenes::kTable);
        TableView& view = twin.controller<maingame>()->view();
        world.run_until([&] { return view.objects.BidWidget->active || view.canSelect; });
        // The widget is switched on by hand, whatever the twin's bidding has come to, so that its
        // pass button can be placed; the discard button below is treated likewise.
        view.objects.BidWidget->active = true;
        std::vector places{place_of(view.objects.BidWidget->child("Player_Pass"))};
        win_the_bidding(world, twin, view);
        // Just the positions are kept, not which cards lie there, since the window's hand is dealt
        // separately from the twin's.
        for (const PlayingCard card : view.user_hand())
            places.push_back(place_of(view.card(card).node()));
        view.objects.PassCardsButton->active = true;
        places.push_back(place_of(*view.objects.PassCardsButton));
        return places;
    }

    QTemporaryDir data;
    ServiceProcess service{{"--port", "0", "--data", data.path().toStdString()}};
    RealWindow window{"http://127.0.0.1:" + std::to_string(service.port()) + "/apps/"};
    World world;
    LocalService twins_service{world};
    HeadlessApp twin{world};
    std::string game;
};

TEST_F(EndToEnd, ANewUserSignsUpAndPlaysTheFirstTrickOfAnOnlineGame) {
    ASSERT_NO_FATAL_FAILURE(sign_up());
    ASSERT_NO_FATAL_FAILURE(start_game_with_robots());

    const std::vector<Vec2> places = places_at_the_table();
    std::size_t next = 0;
    // A trick is over, and it was not the turn clock that played for the user.
    const auto trick_played = [&] {
        // Every poll clicks the next place and starts over after the last, so the test need not
        // know which step the table is waiting for.
        window.click(places[next++ % places.size()]);
        const std::string hand = Common::get_xml_data(call("request_sync.php", game), "hand1");
        // Cards gone from the hand: with two gone and one move by the clock in the log, at least
        // one was played by a click. ssize keeps the difference signed, so a hand larger than
        // hand_size() counts below zero.
        const auto played = HouseRules{}.hand_size() - std::ssize(Common::split(hand, ','));
        // An answer without a hand must not count, or its missing cards would pass for played
        // ones.
        return !hand.empty() && played > window.logged("The clock moves");
    };
    EXPECT_TRUE(eventually(trick_played, 400));
    // The password typed in sign_up() must not turn up in the log, even with --verbose.
    EXPECT_EQ(window.logged("secret"), 0);
}

TEST(Tls, ATrustedCertificateIsAcceptedAndAnUntrustedOneRefused) {
    int count = 0;
    // QCoreApplication keeps a reference to count, which therefore has to outlive it.
    const QCoreApplication application(count, nullptr);
    const QTemporaryDir folder;
    const QString cert = folder.filePath("cert");
    const QString key = folder.filePath("key");
    // A self-signed certificate. The address is named in it because the client connects by IP and
    // checks that against the certificate, and -nodes leaves the key without a passphrase.
    ASSERT_EQ(QProcess::execute("openssl",
                                QString("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 "
                                        "-nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1")
                                        .split(' ')
                                    << "-keyout" << key << "-out" << cert),
              0);
    const ServiceProcess service({"--port", "0", "--data", folder.filePath("data").toStdString(),
                                  "--cert", cert.toStdString(), "--key", key.toStdString()});

    // Turns the asynchronous send into a plain call: exec() runs the event loop until the answer's
    // callback quits it. The client is new each time, so the second fetch cannot reuse a
    // connection of the first.
    const auto fetch = [&] {
        HttpClient client;
        HttpResponse response;
        client.send(
            {"https://127.0.0.1:" + std::to_string(service.port()) + "/apps/get_leaders.php"},
            [&](HttpResponse arrived) {
                response = std::move(arrived);
                QCoreApplication::quit();
            });
        QCoreApplication::exec();
        return response;
    };
    EXPECT_EQ(fetch().error, "SslHandshakeFailedError");

    // This changes the default for the whole process, so the refusal has to be checked before it.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificates(cert);
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(fetch().error, "");
}

}  // namespace
}  // namespace tresk
