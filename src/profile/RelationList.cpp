/*
 * Shows either the friends or the blocked players as rows with a remove button, and keeps players_
 * in step with the screen. load() starts a coroutine that waits for the service, fills players_
 * and rebuilds the rows; add() changes the same vector and rebuilds them too. A removal takes two
 * steps: the row's button stores the row and the user id in the confirmation popup, and the
 * popup's callback reads them back, sends the request and drops the entry without waiting for an
 * answer.
 */
#include "profile/RelationList.h"

#include <algorithm>
#include <array>

#include "profile/PlayerRow.h"
#include "ui/Holders.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

// limit_message() compares the list with this; add() itself does not count.
constexpr std::size_t kMostPlayers = 100;

}  // namespace

struct RelationList::Wording {
    // Names of scene objects
    std::string_view row, remove_button, empty, confirmation;
    std::string_view icon;
    // Why the list is empty
    std::string_view none_yet, none_left, refused;
    std::string_view full;
    // The confirmation; its question goes around the player's name.
    std::string_view title, verb, before_name, after_name;
};

const RelationList::Wording& RelationList::wording_of(Relation relation) {
    // The entries follow the order of Relation, whose value is the index; at() throws for a value
    // without an entry. Static storage keeps the reference held in wording_ valid.
    static constexpr std::array kWordings{
        Wording{.row = "FriendRow",
                .remove_button = "RemoveButton",
                .empty = "NoFriends",
                .confirmation = "ConfirmRemove",
                .icon = "people",
                .none_yet = "You haven't added any friends",
                .none_left = "No friends added...",
                .refused = "Error retrieving friends...",
                .full = "Maximum friends count exceeded...",
                .title = "Remove friend?",
                .verb = "Remove",
                .before_name = "Are you sure you you want to remove ",
                .after_name = " from your friends list?"},
        Wording{.row = "BlockRow",
                .remove_button = "UnblockButton",
                .empty = "NoBlocked",
                .confirmation = "ConfirmUnblock",
                .icon = "shield",
                .none_yet = "You haven't blocked any users",
                .none_left = "No blocked users...",
                .refused = "Error retrieving blocked users...",
                .full = "Maximum blocked count exceeded...",
                .title = "Unblock player?",
                .verb = "Unblock",
                .before_name = "Are you sure you you want to unblock ",
                .after_name = "?"},
    };
    return kWordings.at(static_cast<std::size_t>(relation));
}

// Members are initialised in the order the class declares them, so wording_ must stay ahead of
// empty_ and confirmation_, which read it.
RelationList::RelationList(Scene& scene, Node& page, Relation relation, PlayerPanel& player_panel)
    : scene_(scene),
      relation_(relation),
      wording_(wording_of(relation)),
      player_panel_(player_panel),
      rows_(add_list(page, "ScrollView", {}).stretch().child("Content")),
      empty_(add_empty_state(page, std::string(wording_.empty), wording_.icon)),
      confirmation_(add_question_popup(scene.canvas(), std::string(wording_.confirmation),
                                       {.title = wording_.title, .confirm = wording_.verb},
                                       [this] { confirm_remove(); })) {}

void RelationList::load() {
    scene_.start(Get_List());
}

Routine RelationList::Get_List() {
    auto request = request_relations(scene_, relation_);
    const Answer answer = co_await request;
    // A failed request leaves the page as it was; a nonzero status from the service shows the
    // refusal text instead.
    if (answer.failed) co_return;
    if (answer.status() != 0) co_return show_empty(wording_.refused);

    players_ = read_players(answer.text);
    // With nobody marked online, the partition in update_rows() leaves the blocked players in the
    // order the service sent.
    if (relation_ == Relation::Blocked) {
        for (PlayerClass& player : players_) player.is_online = false;
    }
    update_rows();
}

void RelationList::add(const PlayerClass& player) {
    // The list may have arrived after the search offered this player.
    if (!contains(player.user_id)) players_.push_back(player);
    update_rows();
}

bool RelationList::contains(int user_id) const {
    return std::ranges::find(players_, user_id, &PlayerClass::user_id) != players_.end();
}

// Empty while there is room: 99 players give no message, 100 give the text to show.
std::optional<std::string_view> RelationList::limit_message() const {
    if (players_.size() < kMostPlayers) return std::nullopt;
    return wording_.full;
}

// Builds the rows anew from players_. The click handlers copy the player, so later changes to the
// vector do not reach them.
void RelationList::update_rows() {
    rows_.destroy_children();
    if (players_.empty()) return show_empty(wording_.none_yet);

    empty_.active = false;
    // Online players come first and both groups keep their order: A off, B on, C off, D on becomes
    // B, D, A, C. The vector itself is reordered, not just the rows.
    std::ranges::stable_partition(players_, &PlayerClass::is_online);
    for (const PlayerClass& player : players_) {
        Node& row = add_player_row(scene_, rows_, std::string(wording_.row), player, 80);
        row.button = Button{[this, player] { player_panel_.show(player); }};
        add_row_button(row, std::string(wording_.remove_button), "close", 42,
                       [this, &row, player] { remove_click(row, player); });
    }
}

void RelationList::show_empty(std::string_view text) {
    set_text(empty_.child("Text"), text);
    empty_.active = true;
}

// The popup's callback was bound in the constructor and takes no arguments, so the row and the id
// travel in the popup's holders.
void RelationList::remove_click(Node& row, const PlayerClass& player) {
    confirmation_.holder<RowHolder>().Row = row;
    confirmation_.holder<IDHolder>().ID = player.user_id;
    show_message(confirmation_, std::string(wording_.before_name) + player.display_name +
                                    std::string(wording_.after_name));
}

// Only the one row goes, so that the others need not download their photos again.
void RelationList::confirm_remove() {
    const int user_id = confirmation_.holder<IDHolder>().ID;
    send_remove(scene_, relation_, user_id);
    // The entry is found by id, as its place in the vector may have changed since the row was
    // built.
    std::erase_if(players_, [&](const PlayerClass& each) { return each.user_id == user_id; });
    if (const NodeHandle& row = confirmation_.holder<RowHolder>().Row) row->destroy();
    if (players_.empty()) show_empty(wording_.none_left);
}

}  // namespace tresk
