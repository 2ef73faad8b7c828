/*
 * Photographs the statistics, the inbox and the help pages. The empty list of leaders comes first,
 * because `make_history` then fills the service and the app's preferences with results that are
 * not taken back. The inbox is photographed with its messages and then emptied, and the help pages
 * need none of this data.
 */
#include "core/Common.h"
#include "core/GameStats.h"
#include "harness/LocalService.h"
#include "screenshots/Areas.h"

namespace tresk {
namespace {

void make_history(LocalService& service, HeadlessApp& app) {
    const TestUser user = service.log_in(app, "Rosalind");
    const TestUser rival = service.sign_up("Bartholomew");
    // Every third game, from game 0 on, goes to the rival: 20 wins for the rival and 40 for the
    // user.
    for (int game = 0; game < 60; ++game) {
        game % 3 == 0 ? service.record_win(rival.id, user.id)
                      : service.record_win(user.id, rival.id);
    }
    const auto cards = [](const char* ids) {
        return Common::Card_List_From_CSV(ids, full_deck(false)).cards;
    };
    service.record_meld(user.id, 43, cards("22,20,18,16,14,10,34,46,4,38,12"));
    service.record_meld(rival.id, 100, cards("10,11,22,23,34,35,46,47"));
    // The rival sends this request to the user, not the other way round, so it is the user's inbox
    // that receives it.
    service.call("send_add_friend.php", rival.user_id() + Common::tagged("friend_id", user.id));
    // These go to the app's own preferences, not to the service: two wins for Player and one for
    // Tobias, then one loss each for Player, Tobias and Zezar.
    for (const char* winner : {"Player", "Player", "Tobias"}) save_win(app.device.prefs, winner);
    for (const char* loser : {"Player", "Tobias", "Zezar"}) save_losses(app.device.prefs, loser);
}

void shoot_help(Camera& camera, HeadlessApp& app) {
    app.launch(scenes::kHowToPlay);
    // The picture comes before the test, so the last page, where the button is disabled, is
    // included too. The number of pages need not be known here.
    for (int page = 1;; ++page) {
        camera.shoot(app, "help-" + std::to_string(page));
        if (!app.find("NextPage")->button->interactable) break;
        app.tap("NextPage");
    }
    app.tap("Meld Scores");
    camera.shoot(app, "help-scoring");
}

}  // namespace

void records_shots(Camera& camera) {
    World world;
    LocalService service(world);
    HeadlessApp app(world);
    app.launch(scenes::kStats);
    world.run_for(1);
    app.tap("Leaders");
    camera.shoot(app, "stats-no-leaders");
    make_history(service, app);

    app.launch(scenes::kStats);
    world.run_for(1);
    for (const std::string tab : {"Online", "Offline", "Leaders"}) {
        app.tap(tab);
        camera.shoot(app, "stats-" + tab);
    }
    app.tap("TBH");
    camera.shoot(app, "stats-player");
    app.tap("FriendButton");
    camera.shoot(app, "stats-add-friend");

    app.launch(scenes::kInbox);
    world.run_for(1);
    app.tap("InboxRow");
    camera.shoot(app, "inbox-message");
    app.back();
    camera.shoot(app, "inbox");
    // Ends only because each round deletes the message it opened; a row that stayed would keep the
    // loop going.
    while (app.find("InboxRow")) {
        app.tap("InboxRow");
        app.tap("Delete");
    }
    camera.shoot(app, "inbox-empty");
    shoot_help(camera, app);
}

}  // namespace tresk
