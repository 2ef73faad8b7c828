/*
 * Builds the account screen's nodes and moves them when the login state, the tab or the aspect
 * changes. The constructor creates everything once, for both states, and afterwards nodes are only
 * shown, hidden, moved or resized. lay_out_account() picks the heights for logged in or logged
 * out, show_tab() picks the page, and size_objects() fits the panel to the screen. Many nodes are
 * found again by name, so a name given here has to match the child() calls, including those in the
 * search code.
 */
#include "profile/PanelLayout.h"
#include "profile/Profile.h"
#include "ui/Popup.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

constexpr AspectLayouts<PanelLayout> kLayouts{{
    {1, 0, kTopLeft},
    {1.1f, -25, kTopLeft},
    {1.1f, -25, kTopRight},
    {1.2f, 0, kTopRight},
}};

// Heights on the panel, which is shorter without the password fields.
struct AccountLayout {
    // Apart from this and the scale, the values are y positions measured from the panel's middle,
    // positive upwards.
    float height;
    float avatar_scale;
    float avatar;
    float name_label;
    float name;
    float update;
    float line;
};

// The picture is the main thing here: 250 scaled by 0.9 gives 225, placed below the name field.
constexpr AccountLayout kLoggedOut{800, 0.9f, -30, 200, 140, -200, -275};
// The picture shrinks to 250 times 0.48, or 120, and moves above the name, which frees the middle
// for the two password fields.
constexpr AccountLayout kLoggedIn{875, 0.48f, 200, 140, 80, -272, -336};

constexpr float kPanelWidth = 475;
// With a width of 176 a label starts at -206, just inside the left edge of the fields at -210.
constexpr float kLabelX = -118;
constexpr Vec2 kFieldSize{420, 66};
// Shared by the account buttons and the search bar, which take turns. Both need a login, so the
// taller panel applies, whose lower edge is at -437.5.
constexpr float kFooterY = -386;

Node& add_main_panel(Scene& scene) {
    add_background(scene);
    return add_panel(scene.canvas(), "MyAccountCanvas", {{}, {kPanelWidth, kLoggedIn.height}});
}

// Between the tabs and the search field.
Node& add_list_page(Node& panel, std::string name) {
    // The page reaches from 340 down to -326. That fits under the tab bar, which ends at about
    // 351, and above the line at -336.
    return panel.add(std::move(name), {0, 7}, {kPanelWidth - 30, 666});
}

Node& add_field_label(Node& parent, std::string name, float y, std::string_view text) {
    return add_label(parent, std::move(name), {{kLabelX, y}, {176, 30}}, text,
                     {theme::kSmallSize, theme::kMuted, FontStyle::Bold, kLeft});
}

}  // namespace

Profile::Profile(Scene& scene)
    : scene_(scene),
      account_(scene.prefs(), scene.device().secrets),
      sounds_(scene),
      aspect_(scene),
      MyAccountCanvas(add_main_panel(scene)),
      ProfileTab(MyAccountCanvas.add("ProfileTab")),
      FriendsTab(add_list_page(MyAccountCanvas, "FriendsTab")),
      BlockedTab(add_list_page(MyAccountCanvas, "BlockedTab")),
      player_panel_(scene, sounds_, {.page_button = true}),
      Friends(scene, FriendsTab, Relation::Friend, player_panel_),
      Blocked(scene, BlockedTab, Relation::Blocked, player_panel_) {
    // The order matters: add_account_form() creates the node "Online", which add_account_buttons()
    // looks up.
    add_tabs();
    add_account_form();
    add_line(MyAccountCanvas, "LineBottom", {{}, {kFieldSize.x, 10}});
    add_account_buttons();
    add_search();
    // Joins the search to the lists: once a confirmation has closed, on_added() puts the player
    // into the right one.
    player_panel_.on_confirmed = std::bind_front(&Profile::on_added, this);

    Node& canvas = scene.canvas();
    const auto button_sound = [this] { sounds_.button(); };
    MenuButton = &add_icon_button(canvas, "MenuButton", {}, "back", [this] { Click_Exit(); });
    DeletePanel = &add_question_popup(
        canvas, "DeletePanel",
        {"Delete account?", "Your rating, online record and friends will be gone for good.",
         "Delete", ButtonStyle::Danger},
        [this] { confirm_delete(); }, button_sound);
    ErrorPanel = &add_message_popup(canvas, "ErrorPanel", "Sorry", "", button_sound);
}

void Profile::add_tabs() {
    // Each toggle only reports its page to tab_click(), which may refuse it and go to the login
    // instead.
    add_tab_bar(MyAccountCanvas, {{}, {kFieldSize.x + 10, 64}},
                {{"ProfileToggle", "Account", [this] { tab_click(ProfileTab); }},
                 {"FriendsToggle", "Friends", [this] { tab_click(FriendsTab); }},
                 {"BlockedToggle", "Blocked", [this] { tab_click(BlockedTab); }}})
        .anchor(kTop, {0, -54});
}

void Profile::add_account_form() {
    Node& avatar = add_portrait(ProfileTab, "AvatarObject", {}, 250, theme::kPrimary);
    avatar.button = Button{[this] { Click_Avatar(); }};
    AvatarImage = &avatar.child("Avatar");
    // The edit button shares the picture's action, so a press on either opens the choice of
    // avatars.
    add_icon_button(avatar, "EditButton", {92, -84}, "edit", avatar.button->on_click, 84);

    const auto update = [this] { Click_Update(); };
    const auto add_input = [&](Node& parent, std::string name, float y, std::string placeholder) {
        Node& field =
            add_field(parent, std::move(name), {{0, y}, kFieldSize}, std::move(placeholder));
        // Submitting any of the three fields does the same as pressing Update.
        field.input->on_submit = update;
        return &field;
    };
    add_field_label(ProfileTab, "DisplayNameText", 0, "Display name");
    PlayerName = add_input(ProfileTab, "PlayerName", 0, "Up to 12 characters");
    PlayerName->input->on_change = [this] { validate_name(); };

    // Holds what needs a login, so that lay_out_account() can switch it all with one flag.
    // "Offline" is its counterpart.
    Node& online = ProfileTab.add("Online");
    add_field_label(online, "PasswordText", 15, "New password");
    Password = add_input(online, "Password", -45, "At least 6 characters");
    add_field_label(online, "ConfirmText", -110, "Confirm password");
    Confirm = add_input(online, "Confirm", -170, "The same again");
    Password->input->password = Confirm->input->password = true;
    add_button(ProfileTab, "UpdateButton", {{}, {260, 70}}, "Update", update, ButtonStyle::Primary);
}

void Profile::add_account_buttons() {
    Node& online = ProfileTab.child("Online");
    LoggedIn = &add_label(online, "LoggedIn", {{0, 306}, {kFieldSize.x, 36}}, "", kCaptionLook);
    with_icon(add_button(online, "LogoutButton", {{-115, kFooterY}, {190, 60}}, "Log Out",
                         [this] { Click_Logout(); }),
              "log-out");
    // This only opens the question; the account is deleted from confirm_delete() after the user
    // agrees.
    const auto show_delete = [this] { DeletePanel->active = true; };
    add_button(online, "DeleteButton", {{105, kFooterY}, {210, 60}}, "Delete account", show_delete,
               ButtonStyle::Link)
        .child("Text")
        .text->color = theme::kRedText;

    Node& offline = ProfileTab.add("Offline");
    add_label(offline, "Welcome", {{0, 265}, {kFieldSize.x, 40}}, "Choose your name and picture");
    with_icon(add_button(offline, "LoginButton", {{0, -337}, {340, 66}}, "Log In or Sign Up",
                         [this] { Click_Login(); }),
              "key");
}

void Profile::add_search() {
    const auto search = [this] { Search_Click(); };
    Node& bar = MyAccountCanvas.add("SearchBar", {0, kFooterY});
    SearchText = &add_field(bar, "SearchText", {{-38, 0}, {344, 64}}, "Find a player by name");
    SearchText->input->on_submit = search;
    add_icon_button(bar, "SearchButton", {178, 0}, "search", search);

    // Closing just hides the window. Its rows stay until the next results replace them.
    const auto close_search = [this] { SearchWindow->active = false; };
    SearchWindow = &add_popup(scene_.canvas(), "SearchWindow", {490, 760}, "Players", close_search);
    Node& panel = SearchWindow->child("Panel");
    add_close_button(panel, close_search);
    add_list(panel, "SearchContainer", {{0, -40}, {466, 630}});
    // Lies in the same panel as the list and is switched by update_search().
    add_empty_state(panel, "NoResults", "search", "No players found...");
}

void Profile::lay_out_account(bool logged_in) {
    const AccountLayout& layout = logged_in ? kLoggedIn : kLoggedOut;
    MyAccountCanvas.set_size({kPanelWidth, layout.height});
    // The line and the nodes below belong to both states, so they are moved, while "Online" and
    // "Offline" replace each other.
    MyAccountCanvas.child("LineBottom").anchored_position.y = layout.line;
    ProfileTab.child("Online").active = logged_in;
    ProfileTab.child("Offline").active = !logged_in;
    ProfileTab.child("AvatarObject").set_scale(layout.avatar_scale).anchored_position.y =
        layout.avatar;
    ProfileTab.child("DisplayNameText").anchored_position.y = layout.name_label;
    PlayerName->anchored_position.y = layout.name;
    ProfileTab.child("UpdateButton").anchored_position.y = layout.update;
}

void Profile::show_tab(const Node& page) {
    const Node& tabs = MyAccountCanvas.child("Tabs");
    for (const auto& [toggle, each] : {std::pair{"ProfileToggle", &ProfileTab},
                                       {"FriendsToggle", &FriendsTab},
                                       {"BlockedToggle", &BlockedTab}}) {
        // Pages are compared by address. The chained assignment gives the toggle and its page the
        // same value, so a toggle can't stay on for a hidden page.
        tabs.child(toggle).toggle->isOn = each->active = each == &page;
    }
    // Reads the flag that the loop has just set, so it has to come after it.
    MyAccountCanvas.child("SearchBar").active = !ProfileTab.active;
}

void Profile::size_objects() {
    aspect_.choose(kLayouts).apply(MyAccountCanvas, *MenuButton);
}

}  // namespace tresk
