/*
 * Runs the account form and the login state of the screen. Start() hands over to check_login(),
 * which sets up the offline profile first and, with a network and a stored id, goes on to request
 * the user's details and load both lists. From then on `user_id` steers the code: updates and tab
 * clicks branch on it, and logging out empties it. Requests are coroutines that go on after their
 * answer arrives, by which time the user may have logged out.
 */
#include "profile/Profile.h"

#include "core/Common.h"
#include "core/SceneNames.h"
#include "core/TextRules.h"
#include "profile/UpdateAnswer.h"
#include "ui/Popup.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

using Common::tagged;

// The first thing that is wrong with the form.
std::optional<std::string_view> validate_update(std::string_view name, std::string_view password,
                                                std::string_view confirmation) {
    // The checks run in this order and the first hit is returned, so an empty form complains about
    // the name before the password. The two passwords are compared before their strength is
    // judged.
    if (is_blank(name)) return kNameBlank.text;
    if (password.empty()) return "Please enter a new password...";
    if (confirmation.empty()) return "Please enter password again to confirm...";
    if (password != confirmation) return "Confirm password doesn't match...";
    if (is_weak_password(password)) return kWeakPassword.text;
    if (const auto fault = name_fault(name)) return fault->text;
    if (!Common::is_safe_text(password)) return "A password can't contain < or >...";
    return std::nullopt;
}

}  // namespace

void Profile::Start() {
    check_login();
}

void Profile::Update() {
    if (aspect_.changed()) size_objects();
    if (scene_.back_pressed()) Click_Exit();
}

void Profile::check_login() {
    // The account tab and the offline profile come first, so each early return below leaves a
    // usable screen. This also makes the method fit to run again after a logout.
    show_tab(ProfileTab);
    offline_profile();
    // Without a network the id stays empty, and a user with a stored account gets the offline
    // layout.
    if (scene_.device().shell.network_reachable()) user_id = account_.user_id();
    lay_out_account(user_id.has_value());
    if (!user_id) return;
    // An id without a session key can't be used for requests, so the user has to log in again.
    if (!account_.session_key()) return scene_.load(scenes::kLogin);

    set_text(*LoggedIn, "Logged in to Orvanta");
    scene_.start(Get_User_Info());
    Friends.load();
    Blocked.load();
    if (scene_.prefs().get_int(pref::kFriendsTab) == 1) {
        show_tab(FriendsTab);
        // The preference counts once: it is removed here, and the next visit opens on the account
        // tab.
        scene_.prefs().remove(pref::kFriendsTab);
    }
}

void Profile::offline_profile() {
    user_id.reset();
    const std::string player_name = account_.player_name();
    // The default name is not filled in, which leaves the field's placeholder visible.
    if (player_name != kDefaultPlayerName) PlayerName->input->text = player_name;
    show_stored_avatar();
}

void Profile::show_stored_avatar() {
    show_avatar(scene_, *AvatarImage, account_.avatar_id());
}

Routine Profile::Get_User_Info() {
    auto request = request_user_info(scene_, *user_id, UserInfoFor::Profile);
    const Answer answer = co_await request;
    if (!user_id) co_return;  // logged out meanwhile
    // The fallback drops `user_id`, so a later press of Update stores the name on the device
    // instead of sending it.
    if (answer.status() != 0) co_return offline_profile();

    set_text(*LoggedIn, "Logged in as: " + answer.field("email"));
    PlayerName->input->text = answer.field("display_name");
    account_.set_player_name(PlayerName->input->text);
    // The picture is reloaded only if the service holds another avatar than the device.
    if (answer.number("avatar_id") == account_.avatar_id()) co_return;
    account_.set_avatar_id(answer.number("avatar_id"));
    show_stored_avatar();
}

void Profile::tab_click(const Node& page) {
    // The account tab is open to everybody; the lists need a login.
    if (&page != &ProfileTab && !user_id) return scene_.load(scenes::kLogin);
    show_tab(page);
}

void Profile::validate_name() {
    // Runs on each change of the field. The length is judged on the name as it would be kept, not
    // on the raw text.
    if (!is_too_long_name(kept_name(PlayerName->input->text))) return;
    PlayerName->input->text.clear();
    show_error(kNameTooLong.text);
}

// An empty field keeps the stored name. False when the name was refused.
bool Profile::store_typed_name() {
    const std::string& name = PlayerName->input->text;
    if (name.empty()) return true;
    if (const auto fault = name_fault(name)) {
        show_error(fault->text);
        return false;
    }
    // What is stored is the result of kept_name(), while an empty field has already returned above
    // without touching the stored name.
    account_.set_player_name(kept_name(name));
    return true;
}

void Profile::Click_Update() {
    sounds_.button();
    user_id ? online_update() : static_update();
}

void Profile::static_update() {
    if (store_typed_name()) leave();
}

void Profile::online_update() {
    const std::string name = kept_name(PlayerName->input->text);
    const std::string& password = Password->input->text;
    if (const auto fault = validate_update(name, password, Confirm->input->text))
        return show_error(*fault);
    // The name is stored before the service has answered, so it stays on the device even if the
    // update is refused.
    account_.set_player_name(name);
    scene_.start(Send_Update(name, password));
}

// The strings are taken by value because the coroutine outlives the locals of online_update() and
// the field's text may change while it waits.
Routine Profile::Send_Update(std::string name, std::string password) {
    auto request =
        send_request(scene_, "update_user.php",
                     tagged("version", Common::Get_Version()) +
                         sender_fields("user_id", *user_id, account_.session_key_or_stars()) +
                         tagged("display_name", name) + tagged("password", password));
    const Answer answer = co_await request;
    if (const auto failure = update_failure(answer)) {
        show_error(*failure);
    } else {
        leave();
    }
}

void Profile::Click_Avatar() {
    if (!PlayerName->input->text.empty()) sounds_.button();
    // The name is stored before the scene changes, and a refused name keeps the user here with the
    // error.
    if (store_typed_name()) scene_.load(scenes::kAvatar);
}

void Profile::Click_Login() {
    sounds_.button();
    scene_.load(scenes::kLogin);
}

void Profile::Click_Logout() {
    account_.log_out();
    // Running the check again puts the form back into its offline state.
    check_login();
}

void Profile::confirm_delete() {
    sounds_.button();
    // The request takes its fields from the stored account, so it has to start before the logout.
    // The user sees the offline profile at once, without waiting for the answer.
    scene_.start(Send_Delete());
    Click_Logout();
}

// With the stored id, because `user_id` is also dropped when the user's details did not load.
Routine Profile::Send_Delete() {
    auto request = send_request(
        scene_, "delete_user.php",
        account_.sender_fields("user_id") + tagged("display_name", account_.player_name()));
    const Answer answer = co_await request;
    if (answer.status() != 0) show_error(answer.failed ? kCheckConnection : kSomethingWentWrong);
}

void Profile::Click_Exit() {
    sounds_.button();
    leave();
}

void Profile::leave() {
    // Returns to the scene the user came from, with the menu as the fallback.
    scene_.load(account_.take_last_scene(scenes::kMenu));
}

void Profile::show_error(std::string_view message) {
    show_message(*ErrorPanel, message);
}

}  // namespace tresk
