#pragma once

namespace tresk {

class Preferences;

// Values of `must_throw_higher`. Any other number means the same as kThrowHigherTrumps.
constexpr int kThrowHigherOff = 0;
constexpr int kThrowHigherAlways = 1;
constexpr int kThrowHigherTrumps = 2;

// Values of `which_winner`. Any other number means the same as kHighScoreWins.
constexpr int kBidderWins = 0;
constexpr int kHighScoreWins = 1;

constexpr int kDefaultCardSpeed = 60;

// The defaults are the rules of a first run.
struct HouseRules {
    bool double_deck = false;
    int min_bid = 20;
    int bid_increment = 1;
    int points_to_win = 150;
    int must_throw_higher = kThrowHigherOff;
    int min_trick_points = 1;
    bool trump_marriage = false;
    int which_winner = kBidderWins;
    bool bidtowinOn = false;

    int deck_size() const { return double_deck ? 80 : 48; }
    int hand_size() const { return double_deck ? 25 : 15; }
    int widow_size() const { return double_deck ? 5 : 3; }
    int last_trick_bonus() const { return double_deck ? 2 : 1; }

    bool operator==(const HouseRules&) const = default;
};

// False until the first-run defaults have been written.
bool has_preferences(const Preferences& prefs);
// The nine rules, sound, card speed and undo.
void set_defaults(Preferences& prefs);

// From 0 to 100. The default is stored when there is none.
int load_card_speed(Preferences& prefs);

// The nine rules exactly as stored; `absent` supplies those that are not.
HouseRules stored_house_rules(const Preferences& prefs, const HouseRules& absent = {});
void store_house_rules(Preferences& prefs, const HouseRules& rules);

// The rules as the offline table plays them, with values out of range replaced.
HouseRules offline_house_rules(const Preferences& prefs);

// Stores the other deck with the rules that suit it and deletes the saved offline game.
// The two rule editors differ in the points to win that they give the double deck.
void switch_deck(Preferences& prefs, int double_deck_points_to_win);

}  // namespace tresk
