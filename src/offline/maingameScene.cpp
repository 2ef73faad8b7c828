/*
 * Builds the offline table and ties clicks to the game. The handlers bound here pick up the hand
 * where it stopped for the user: a bid, a pass, the burying or the trump. The ending panels, the
 * quit question and the undo button are made once and kept as pointers, so that other methods need
 * just switch them on or off.
 */
#include "core/SceneNames.h"
#include "offline/HandFlow.h"
#include "offline/maingame.h"
#include "ui/Popup.h"

namespace tresk {

maingame::maingame(Scene& scene)
    : scene_(scene),
      prefs_(scene.prefs()),
      view_(scene, table_, TableKind::Offline, menu_entries()),
      adverts_(
          scene, [this] { play_again_prompt(); }, [&scene] { scene.load(scenes::kMenu); }),
      avatar_(scene.add_component<AvatarHolder>(scene, *view_.objects.seat(kUserSeat).Avatar)) {
    bind_table();
    add_panels();
}

// Called while the constructor is still initializing members, so it may make handlers but must not
// use adverts_ or ConfirmExit itself; they are used on a click.
std::vector<TopMenu::Entry> maingame::menu_entries() {
    return {
        {"Main Menu", "home", [this] { main_menu(); }},
        {"Options", "settings", [this] { scene_.load(scenes::kOptions); }},
        {"How to Play", "help", [this] { scene_.load(scenes::kHowToPlay); }},
        {"Rate Tresk", "star", [this] { scene_.device().shell.prompt_rating([] {}); }},
        {"Quit", "log-out", [this] { ConfirmExit->active = true; }},
    };
}

void maingame::bind_table() {
    view_.OnCardClick = [this](PlayingCard card) { OnCardClick(card); };
    const auto Bid_Button = [this](int bid) {
        // Hidden before the routine starts, so that the same turn cannot be answered twice.
        hide_bid_widget(view_);
        scene_.start(place_bid(kUserSeat, bid));
    };
    const auto Player_Pass = [this] {
        // The click sounds here because pass() plays none, whereas place_bid has its own.
        view_.sounds.button();
        hide_bid_widget(view_);
        scene_.start(pass(kUserSeat));
    };
    bind_bid_widget(view_, Bid_Button, Player_Pass);
    on_click(*view_.objects.PassCardsButton, [this] { scene_.start(bury_users_cards()); });
    bind_trump_widget(view_, [this](Suit suit) {
        // Trump must be set first, as melds begins by saving a checkpoint that includes it.
        Set_Trump(view_, suit);
        scene_.start(melds());
    });
}

void maingame::add_panels() {
    Node& canvas = scene_.canvas();
    undoButton = &add_icon_button(
                      canvas, "undoButton", {}, "undo", [this] { undo_click(); }, 62)
                      .anchor(kBottomLeft, {128, 52});

    const Action leave = [this] { main_menu(); };
    const Action again = [this] { play_again(); };
    PlayAgain = &add_ending_panel(canvas, "PlayAgain", "Play again?",
                                  {{"Main Menu", leave}, {"Play Again", again}});
    PlayOnline = &add_ending_panel(
        canvas, "PlayOnline", "Try a game online?",
        {{"Main Menu", leave}, {"Play Again", again}, {"Play Online", [this] { play_online(); }}});
    ConfirmExit = &add_question_popup(
        canvas, "ConfirmExit",
        {"Quit Tresk?", "An unfinished game is saved. Choose Resume next time to play on.", "Quit"},
        [this] { scene_.device().shell.quit(); });
}

}  // namespace tresk
