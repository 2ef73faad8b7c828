// The input is the stored game. Whatever is accepted must be playable to the end of its hand.

#include <cstdlib>

#include "core/PrefKeys.h"
#include "offline/maingame.h"
#include "sim/TapPlayer.h"

namespace tresk {
namespace {

void fuzz(const std::string& text, bool double_deck) {
    if (!read_saved_game(text, {.rules = {.double_deck = double_deck}})) return;
    World world;
    HeadlessApp app(world);
    set_defaults(app.device.prefs);
    if (double_deck) switch_deck(app.device.prefs, 500);
    app.device.prefs.set_int(pref::kCardSpeed, 100);
    app.device.prefs.set_string(pref::kCurrentGame, text);
    app.launch(scenes::kTable);
    TableView& view = app.controller<maingame>()->view();
    if (!play_until(world, app, view, [&] { return view.dealing || view.state == kGameOver; }))
        std::abort();
}

}  // namespace
}  // namespace tresk

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    for (const bool double_deck : {false, true}) tresk::fuzz({data, size}, double_deck);
    return 0;
}
