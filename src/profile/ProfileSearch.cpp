/*
 * Finds players by name and offers to befriend or block them. Search_Click() checks the text,
 * Send_Search() waits for the answer and update_search() rebuilds the result rows. A row's button
 * leads through add_click() to the confirmation of the shared panel, which reports back to
 * on_added().
 */
#include "core/Common.h"
#include "profile/PlayerRow.h"
#include "profile/Profile.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

constexpr int kLongestSearch = 11;
constexpr int kLongName = 9;

}  // namespace

void Profile::Search_Click() {
    // Taking the text also empties the field, even if the search is then refused.
    std::string text = std::exchange(SearchText->input->text, {});
    if (text.empty() || Common::text_length(text) > kLongestSearch || !Common::is_safe_text(text))
        return show_notice(scene_, "Search for 1 to 11 characters of a name.");
    scene_.start(Send_Search(std::move(text)));
}

Routine Profile::Send_Search(std::string text) {
    constexpr std::string_view kEndpoint = "send_search.php";
    const std::string fields = Common::tagged("q", text);
    scene_.log(address_for_log(scene_.device().settings, kEndpoint, fields));
    auto request = send_request(scene_, kEndpoint, fields);
    const Answer answer = co_await request;
    // A failed request leaves the window as it was; an answer without players opens it with
    // "NoResults".
    if (!answer.failed) update_search(read_players(answer.text));
}

void Profile::update_search(const std::vector<PlayerClass>& SearchResults) {
    // The stored account, which stays when only the user's details failed to load.
    const auto own_id = account_.user_id();
    SearchWindow->active = true;
    SearchWindow->child("Panel/NoResults").active = SearchResults.empty();
    Node& list = SearchWindow->child("Panel/SearchContainer");
    // A fresh scroll state starts the new results at the top.
    list.scroll = ScrollView{};
    Node& rows = list.child("Content");
    rows.destroy_children();

    for (PlayerClass player : SearchResults) {
        player.is_online = false;  // only the list of friends tells
        // The margin of 144 keeps the texts clear of the two buttons, which are 56 wide and 66
        // apart, with a gap of 10.
        Node& row = add_player_row(scene_, rows, "SearchRow", player, 144);
        row.child("Name").text->size =
            Common::text_length(player.display_name) < kLongName ? 28 : 26;
        const auto add = [&](std::string name, std::string_view icon, float x, Relation relation) {
            // The player is copied because the loop variable is gone by the time of the click. The
            // row is held by reference, since it owns the button and goes together with it.
            const auto click = [this, relation, player, &row] { add_click(relation, player, row); };
            // The user's own row and players already in the list get a disabled button, separately
            // for each relation.
            add_row_button(row, std::move(name), icon, x, click).button->interactable =
                player.user_id != own_id && !list_of(relation).contains(player.user_id);
        };
        add("AddButton", "person-add", 108, Relation::Friend);
        add("BlockButton", "block", 42, Relation::Blocked);
    }
}

void Profile::add_click(Relation relation, const PlayerClass& player, const Node& row) {
    // The limit is checked at the click, so it counts players added since the search.
    if (const auto full = list_of(relation).limit_message()) return show_error(*full);
    // Passes on the picture the row already shows.
    player_panel_.ask(relation, player, row.child("Player/Avatar").image->picture);
}

void Profile::on_added(Relation relation, const PlayerClass& player) {
    // Closing the window also puts away rows whose buttons were set before this player was added.
    SearchWindow->active = false;
    list_of(relation).add(player);
}

RelationList& Profile::list_of(Relation relation) {
    return relation == Relation::Friend ? Friends : Blocked;
}

}  // namespace tresk
