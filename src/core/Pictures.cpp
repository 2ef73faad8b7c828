/*
 * Builds picture names from a table name and slash-separated numbers, and reads the stored table
 * look. Design numbers pass through a range check first, so an outdated or damaged setting still
 * leads to a picture.
 */
#include "core/Pictures.h"

#include "core/PrefKeys.h"
#include "core/Roster.h"
#include "platform/Preferences.h"

namespace tresk {
namespace {

// The last valid number is count - 1: within(5, 6) gives 5, while within(6, 6) and within(-1, 6)
// give 0.
int within(int number, int count) {
    return number >= 0 && number < count ? number : 0;
}

Picture art(std::string name, std::initializer_list<int> numbers) {
    for (const int number : numbers) name += '/' + std::to_string(number);
    return {.art = std::move(name)};
}

Picture card_art(std::string name, int design, Suit suit, Rank value) {
    // The king of hearts in design 1 of "face" becomes "face/1/1/3", so reordering Suit or Rank
    // changes which art is shown.
    return art(std::move(name),
               {within(design, kFaceDesignCount), index_of(suit), index_of(value)});
}

}  // namespace

Picture face_picture(int design, Suit suit, Rank value) {
    return card_art("face", design, suit, value);
}

Picture face_picture(int design, PlayingCard card) {
    return face_picture(design, card.suit, card.value);
}

Picture dimmed_picture(int design, PlayingCard card) {
    return card_art("dimmed", design, card.suit, card.value);
}

Picture back_picture(int design) {
    return art("back", {within(design, kCardBackCount)});
}

Picture background_picture(int design) {
    return art("background", {within(design, kBackgroundCount)});
}

Picture avatar_picture(int avatar_id) {
    return art("avatar", {within(avatar_id, kAvatarCount)});
}

Picture opponent_picture(int roster_index) {
    return art("opponent", {within(roster_index, kRoster.size())});
}

Picture robot_picture(int user_id) {
    // Robot ids start at 1, so the fallback here is 1 instead of 0.
    return art("robot", {is_robot(user_id) ? user_id : 1});
}

Picture suit_picture(Trump suit) {
    return art("suit", {index_of(suit.value_or(Suit::Spades))});
}

TableLook stored_table_look(const Preferences& prefs) {
    // These values are positional and all int: they must keep the field order of TableLook.
    return {within(prefs.get_int(pref::kBackground), kBackgroundCount),
            within(prefs.get_int(pref::kCardBack), kCardBackCount),
            within(prefs.get_int(pref::kCardFace), kFaceDesignCount)};
}

}  // namespace tresk
