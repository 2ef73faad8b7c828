/*
 * Builds a round portrait with a name plate at its lower edge and fills it from the stored
 * account. The constructor leaves the name empty and the position open, so a screen also calls
 * place() and show_stored().
 */
#include "profile/ProfileHeader.h"

#include "core/Account.h"
#include "ui/Portrait.h"

namespace tresk {

ProfileHeader::ProfileHeader(Scene& scene, Node& canvas, Action on_click, Look look)
    : scene_(scene),
      look_(look),
      Avatar(add_portrait(canvas, "ProfileButton", {}, look.diameter, theme::kPrimary)) {
    if (on_click) Avatar.button = Button{std::move(on_click)};
    // The plate scales with the portrait. For a diameter of 84 its centre lies about 52 below the
    // middle and it measures about 119 by 32, so it overlaps the picture's lower edge by some 6.
    const Spot below{{0, -0.62f * look.diameter}, Vec2{1.42f, 0.38f} * look.diameter};
    Node& plate = add_shape(Avatar, "NamePlate", below,
                            {.fill = theme::kPanel,
                             .radius = theme::kRound,
                             .border = theme::kPrimary,
                             .border_width = 1.5f});
    PlayerName =
        &add_label(plate, "PlayerName", {}, "").stretch().stretch_across(look.diameter / 10);
}

void ProfileHeader::place(Vec2 position, float scale) {
    Avatar.anchor(kTopLeft, position).set_scale(scale);
}

void ProfileHeader::show_stored() {
    // The account is read anew on each call, so calling again picks up a changed name or avatar.
    const Account account(scene_.prefs(), scene_.device().secrets);
    set_text(*PlayerName, account.player_name());
    PlayerName->text->size = name_font_size(account.player_name(), look_.font_sizes);
    show_avatar(scene_, Avatar.child("Avatar"), account.avatar_id(), {.fall_back = false});
}

}  // namespace tresk
