/*
 * Plays offline hands against two opponents and photographs their stages, once with a double deck
 * and once with a single one. A `Sitting` owns the world, the app and the preferences of one game,
 * and its `play_until` advances that game to a given moment. `shoot_hand` runs from the deal to a
 * late trick, and `table_shots` then plays the single-deck game on to its end.
 */
#include "core/PrefKeys.h"
#include "offline/maingame.h"
#include "screenshots/Areas.h"
#include "sim/TapPlayer.h"

namespace tresk {
namespace {

class Sitting {
  public:
    explicit Sitting(bool double_deck) {
        Preferences& prefs = app.device.prefs;
        // The defaults come first so that the settings below are laid over them, and the launch
        // comes last so that the table starts with all of them.
        set_defaults(prefs);
        if (double_deck) switch_deck(prefs, 250);
        prefs.set_int(pref::kAvatarIndex, 3);
        // The flag doubles as the number of the card face, 1 for a double deck and 0 for a single
        // one, so the two series differ in their cards as well.
        prefs.set_int(pref::kCardFace, double_deck);
        prefs.set_string(pref::kCurrentGame, opponents_only_text("Tobias", "Zuruzido"));
        app.launch(scenes::kTable);
    }

    TableView& view() { return app.controller<maingame>()->view(); }

    void play_until(const std::function<bool()>& reached) {
        // Needs the namespace, because the member functions of the same name hide the free one.
        tresk::play_until(world, app, view(), reached);
    }
    void play_until(Prompt prompt) {
        play_until([&] { return prompt_of(view()) == prompt; });
    }

    // The app is built on the world, so the world must stay declared before it.
    World world;
    HeadlessApp app{world, 4};
};

void shoot_hand(Camera& camera, Sitting& sitting, const std::string& name) {
    HeadlessApp& app = sitting.app;
    TableView& view = sitting.view();
    sitting.world.run_for(2);
    camera.shoot(app, name + "-deal");
    sitting.play_until(Prompt::Bid);
    camera.shoot(app, name + "-bid");
    win_the_bidding(sitting.world, app, view);
    // Taps the cards that `Moves` picks for burial but confirms nothing, so the picture shows the
    // choice before it is carried out.
    for (const PlayingCard card : Moves(1).burial(view.table)) app.try_tap(view.card(card).node());
    camera.shoot(app, name + "-bury");
    sitting.play_until(Prompt::Trump);
    camera.shoot(app, name + "-trump");
    // Waits for a seat with at least 10 points, so that a hand with little or no meld is passed
    // over.
    sitting.play_until(
        [&] { return view.meld_waiting && view.table.seat(view.table.turn).melds.points > 9; });
    camera.shoot(app, name + "-melds");
    app.tap("MeldInfoButton");
    camera.shoot(app, name + "-meld-detail");
    app.back();
    sitting.play_until([&] { return view.canDiscard && view.table.trickcards.size() == 2; });
    camera.shoot(app, name + "-trick");
    app.tap("GameLogButton");
    camera.shoot(app, name + "-log");
    app.back();
    // Asks for at most 8 cards in hand and a full trick with no card still moving, so nothing is
    // caught halfway to its place.
    sitting.play_until([&] {
        return view.user_hand().size() < 9 && view.table.trickcards.size() == 3 &&
               view.cards_moving == 0;
    });
    camera.shoot(app, name + "-late-trick");
}

}  // namespace

void table_shots(Camera& camera) {
    Sitting twice(true);
    shoot_hand(camera, twice, "table-double");
    Sitting single(false);
    shoot_hand(camera, single, "table");

    HeadlessApp& app = single.app;
    // Carries on from the late trick at which `shoot_hand` stopped, so this is the end of a hand
    // already under way.
    single.play_until([&] { return single.view().waiting && single.view().user_hand().empty(); });
    camera.shoot(app, "table-end-of-hand");
    single.play_until([&] { return single.view().state == kGameOver; });
    single.world.run_for(3);
    camera.shoot(app, "table-end-of-game");
    app.tap("MenuButton");
    camera.shoot(app, "table-menu");
    app.tap("Quit");
    camera.shoot(app, "table-quit");
}

}  // namespace tresk
