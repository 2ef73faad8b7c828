/*
 * Builds a player's row for a list: a round portrait, a name and a caption beside it, and icon
 * buttons on the right. The row is plain nodes without state, so a caller that wants to change a
 * part finds it by its node name.
 */
#include "profile/PlayerRow.h"

#include "ui/Portrait.h"

namespace tresk {
namespace {

constexpr float kRowHeight = 88;
constexpr float kTextLeft = 94;

constexpr Color GreenRing = theme::kGreenText;
constexpr Color BrownRing = rgb(0x8A7561);

}  // namespace

Node& add_player_row(Scene& scene, Node& list, std::string name, const PlayerClass& player,
                     float right_margin) {
    Node& row = add_tile(list, std::move(name), {{}, {0, kRowHeight}}).stretch_across();
    // The ring shows at a glance whether the player is online, and the caption below repeats it in
    // words.
    Node& portrait = add_portrait(row, "Player", {}, 68, player.is_online ? GreenRing : BrownRing)
                         .anchor(kLeft, {46, 0});
    show_avatar(scene, portrait.child("Avatar"), player.avatar_id);

    // The offsets split the height of 88 in two: the name runs from 40 to 82 above the bottom
    // edge, the caption from 6 to 38.
    add_label(row, "Name", {}, player.display_name,
              {28, theme::kText, FontStyle::Bold, kBottomLeft})
        .stretch()
        .set_offsets({kTextLeft, 40}, {-right_margin, -6});
    const std::string rating = "Rating " + std::to_string(player.rating);
    add_label(row, "Detail", {}, player.is_online ? "Online · " + rating : rating,
              {.size = theme::kSmallSize,
               .color = player.is_online ? theme::kGreenText : theme::kMuted,
               .align = kTopLeft})
        .stretch()
        .set_offsets({kTextLeft, 6}, {-right_margin, -50});
    return row;
}

Node& add_row_button(Node& row, std::string name, std::string_view icon, float distance,
                     Action on_click) {
    return add_icon_button(row, std::move(name), {}, icon, std::move(on_click), 56)
        .anchor(kRight, {-distance, 0});
}

}  // namespace tresk
