/*
 * Runs the main menu: starting or joining a game, the profile, the sound switch and the smaller
 * buttons. Start shows what is stored about the player at once, and Get_User_Info refreshes it
 * when the service answers, so the menu is usable meanwhile. Handlers that lead to a game leave
 * word for the next scene in the preferences, such as the game code, before they load it.
 */
#include "lobby/Menu.h"

#include <array>

#include "core/Common.h"
#include "core/HouseRules.h"
#include "core/Limits.h"
#include "core/SceneNames.h"
#include "core/TextRules.h"
#include "profile/Social.h"

namespace tresk {
namespace {

constexpr std::size_t kLongestEmptyGame = 35;

// The names have to equal the actions passed in add_items. Rate is absent because it opens a URL
// and not a scene.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kActionScenes{{
    {"Resume", scenes::kTable},
    {"Options", scenes::kOptions},
    {"Stats", scenes::kStats},
    {"Messages", scenes::kInbox},
    {"HowtoPlay", scenes::kHowToPlay},
}};

// The service takes a code in either case and gives it out in capitals. A pasted code often
// brings a space along.
std::string as_the_host_sees_it(std::string_view typed) {
    std::string code(trimmed(typed));
    for (char& letter : code) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return code;
}

}  // namespace

void Menu::Start() {
    size_objects();
    // Defaults go in first, since the sound setting is read from the same preferences on the next
    // line.
    if (!has_preferences(scene_.prefs())) set_defaults(scene_.prefs());
    sounds_.sound_on = scene_.prefs().get_int(pref::kSoundOn) == 1;
    SoundOn->toggle->isOn = sounds_.sound_on;
    check_logged_in();
    offer_refused_code();
    scene_.device().analytics.log_app_open();
}

void Menu::Update() {
    if (aspect != scene_.aspect()) size_objects();
    if (scene_.back_pressed()) quit();
}

void Menu::check_logged_in() {
    header_.show_stored();
    const auto user_id = account_.user_id();
    if (user_id && scene_.device().shell.network_reachable()) scene_.start(Get_User_Info(*user_id));
}

Routine Menu::Get_User_Info(int user_id) {
    auto request = request_user_info(scene_, user_id, UserInfoFor::Menu);
    const Answer answer = co_await request;
    // Any status but 0 leaves the name, avatar and message count as they were.
    if (answer.status() != 0) co_return;

    const int unread = answer.number("nm");
    MessageCount->active = unread > 0;
    set_text(MessageCount->child("Text"), std::to_string(unread));
    account_.set_player_name(answer.field("display_name"));
    account_.set_avatar_id(answer.number("avatar_id"));
    header_.show_stored();
    // Whoever is here has left any online game, also one that ended in a crash.
    send_and_forget(scene_, "send_i_quit.php", account_.sender_fields("user_id"));
}

// A code that found no game comes back in the field where it was typed, to be corrected.
void Menu::offer_refused_code() {
    Preferences& prefs = scene_.prefs();
    if (!prefs.has(pref::kRefusedCode)) return;
    EnterCode->input->text = prefs.get_string(pref::kRefusedCode);
    // Removed once read, so that the code is offered a single time.
    prefs.remove(pref::kRefusedCode);
    PlayerMode->active = true;
    scene_.focus(*EnterCode);
}

bool Menu::resume_game() const {
    // A string of 36 characters offers a game to resume; one of 35 or an empty one does not.
    return scene_.prefs().get_string(pref::kCurrentGame).size() > kLongestEmptyGame;
}

void Menu::Click_New_Game() {
    PlayerMode->active = true;
    sounds_.button();
}

void Menu::Play_Computer() {
    Preferences& prefs = scene_.prefs();
    if (prefs.has(pref::kPromptPlayerName) || prefs.has(pref::kPlayerName))
        return scene_.load(scenes::kOpponents);
    // Without a name or this mark the player goes to the profile first, with the opponents noted
    // as the last scene. The mark makes that happen once, even if no name is given.
    prefs.set_int(pref::kPromptPlayerName, 1);
    account_.set_last_scene(std::string(scenes::kOpponents));
    scene_.load(scenes::kProfile);
}

void Menu::Play_Online() {
    // A code or id left from another game must not go along to the table choice.
    scene_.prefs().remove(pref::kGameCode);
    scene_.prefs().remove(pref::kGameId);
    scene_.load(scenes::kSelectTable);
}

void Menu::Click_Join() {
    const std::string code = as_the_host_sees_it(EnterCode->input->text);
    if (code.empty()) return;
    // Checked after trimming and capitals, so "ab3xk" with a space behind it passes as AB3XK,
    // while a code of another length brings up the popup.
    if (Common::text_length(code) != kGameCodeLength || !Common::is_safe_text(code)) {
        ErrorPopup->active = true;
        return;
    }
    scene_.prefs().remove(pref::kGameId);
    scene_.prefs().set_string(pref::kGameCode, code);
    scene_.load(scenes::kPregameWaitingRoom);
}

void Menu::Click_Profile() {
    sounds_.button();
    account_.set_last_scene(scene_.name());
    scene_.load(scenes::kProfile);
}

void Menu::show_menu() {
    MenuPanel->active = true;
    sounds_.button();
}

void Menu::Privacy_Click() {
    scene_.device().shell.open_url(scene_.device().settings.site_url + "privacy");
    MenuPanel->active = false;
}

void Menu::link_click() {
    scene_.device().shell.open_url(scene_.device().settings.site_url);
}

void Menu::quit() {
    scene_.device().shell.quit();
}

void Menu::toggle_sound(bool on) {
    // Set before button(), so that the call already runs with the new setting.
    sounds_.sound_on = on;
    scene_.prefs().set_int(pref::kSoundOn, on);
    sounds_.button();
}

void Menu::OnButton(std::string_view action) {
    sounds_.button();
    if (action == "Rate") return scene_.device().shell.open_url(scene_.device().settings.store_url);
    for (const auto& [name, scene] : kActionScenes) {
        if (name == action) scene_.load(scene);
    }
}

}  // namespace tresk
