#pragma once

#include "core/PlayingCard.h"
#include "platform/Picture.h"

namespace tresk {

class Preferences;

constexpr int kFaceDesignCount = 2;
constexpr int kCardBackCount = 6;
constexpr int kBackgroundCount = 6;
constexpr int kAvatarCount = 40;

// The built-in art. A number outside its table gives the first picture of that table.
Picture face_picture(int design, Suit suit, Rank value);
Picture face_picture(int design, PlayingCard card);
Picture dimmed_picture(int design, PlayingCard card);
Picture back_picture(int design);
Picture background_picture(int design);
Picture avatar_picture(int avatar_id);
Picture opponent_picture(int roster_index);
Picture robot_picture(int user_id);
Picture suit_picture(Trump suit);  // spades while there is no trump

// Any other avatar is a photo that its user uploaded to the service.
constexpr bool is_built_in_avatar(int avatar_id) {
    constexpr int kFirstUploadedAvatar = 99;
    return avatar_id < kFirstUploadedAvatar;
}

// The designs that the user has chosen.
struct TableLook {
    int background = 0;
    int card_back = 0;
    int card_face = 0;

    bool operator==(const TableLook&) const = default;
};

// Every number of the result lies within its table.
TableLook stored_table_look(const Preferences& prefs);

}  // namespace tresk
