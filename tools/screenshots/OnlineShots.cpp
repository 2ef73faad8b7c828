/*
 * Plays online games with simulated guests and photographs the app of the first one. `shoot_game`
 * follows three people from the bidding to the summary, and `shoot_endings` has a single person
 * leave, finish and run into an error. Play only moves forward, so the pictures have to be taken
 * in the order in which a game reaches their moments.
 */
#include <stdexcept>

#include "screenshots/Areas.h"
#include "sim/Party.h"

namespace tresk {
namespace {

const std::vector<std::string> kNames{"Rosalind", "Maximilianus", "Jo"};

// Gives up at the limit of 3000 and throws with the player's directions and error, so a stalled
// game ends the run with a reason instead of a wrong picture.
void play_until_shown(Party& party, const std::string& target) {
    if (party.play_until([&] { return party[0].app.find(target) != nullptr; }, 3000)) return;
    throw std::runtime_error(target + " did not appear: " + party[0].game().view().directions() +
                             party[0].error());
}

void shoot_panels(Camera& camera, HeadlessApp& app) {
    app.tap("Opponent1Panel/Avatar/Button");
    camera.shoot(app, "online-player");
    app.tap("FriendButton");
    camera.shoot(app, "online-add-friend");
    app.back();
    // The first step back closes what was opened from the player's panel, the second brings up the
    // question about leaving, and the one after the picture dismisses it.
    app.back();
    camera.shoot(app, "online-leave");
    app.back();
}

void shoot_chat(Camera& camera, Party& party) {
    party.world.run_for(0.5);
    camera.shoot(party[0].app, "online-chat-lines");
    party[1].app.tap("Chat_Button3");
    party[2].app.tap("Chat_Button4");
    party.world.run_for(1.2);
    party[0].app.tap("Chat_Button1");
    camera.shoot(party[0].app, "online-chat");
}

void shoot_game(Camera& camera) {
    Party party(kNames);
    Guest& user = party[0];
    // Set before the party sits down so that it is in place when melds are first sent. The
    // function ignores the text it is given and always returns the same one.
    user.doom("send_melds.php", {.rewrite = [](const std::string&) { return "<bh>1</bh>"; }});
    party.sit_down({.points_to_win = 100});
    party.play_to(user, Prompt::Bid);
    shoot_panels(camera, user.app);
    // The waits go slightly past a round number of seconds, so a change due exactly then has
    // already happened in the picture.
    party.world.run_for(12.1);
    camera.shoot(user.app, "online-bid-clock");
    party.give_widow_to(user);
    party.world.run_for(17.1);
    camera.shoot(user.app, "online-discard-clock");
    party.play_to(user, Prompt::Trump);
    party.world.run_for(17.1);
    camera.shoot(user.app, "online-trump-clock");
    play_until_shown(party, "BestHand");
    camera.shoot(user.app, "online-best-hand");
    // Two cards on the table and a prompt for the third mean that the user is the last to play to
    // this trick.
    party.play_until(
        [&] { return user.prompt() == Prompt::Card && user.table().trickcards.size() == 2; });
    party.world.run_for(10.1);
    camera.shoot(user.app, "online-card-clock");
    play_until_shown(party, "Chat_Buttons");
    shoot_chat(camera, party);

    // Guest 1 leaves only now because the chat above still needed that player.
    party.quit(party[1]);
    play_until_shown(party, "BotMessage");
    camera.shoot(user.app, "online-replaced");
    play_until_shown(party, "GameSummary");
    camera.shoot(user.app, "online-summary");
}

void shoot_endings(Camera& camera) {
    Party party({kNames.front()});
    HeadlessApp& app = party[0].app;
    app.device.prefs.set_string(pref::kGameCode, "K7Q2M");
    // With a single point to win, the game is over as soon as possible, which is all that the
    // play-again picture needs.
    party.sit_down({.points_to_win = 1});
    app.back();
    camera.shoot(app, "online-leave-robots");
    app.back();
    play_until_shown(party, "PlayAgain");
    camera.shoot(app, "online-play-again");

    // The forged answer has to be arranged before the launch, so that the scene meets it when it
    // starts to ask the service.
    party[0].doom("second_pulse.php", forged("<e>0</e><s>9</s>"));
    app.launch(scenes::kOnlineGame);
    party.world.run_for(5);
    camera.shoot(app, "online-error");
}

}  // namespace

void online_shots(Camera& camera) {
    shoot_game(camera);
    shoot_endings(camera);
}

}  // namespace tresk
