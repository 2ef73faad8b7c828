#pragma once

#include <array>

#include "ui/Kit.h"
#include "ui/Sounds.h"

namespace tresk {

// The tiles of the nine house rules, as the options screen and the custom table both show them.
// The stored keys are the truth: every change is stored at once.
class RuleEditor {
  public:
    using Cycle = std::array<int, 3>;

    // All that the two screens disagree on.
    struct DoubleDeckPoints {
        Cycle choices;
        int after_deck_switch;
    };

    // Decks, points, minimum bid, bid increment, minimum trick points, must throw higher,
    // trump marriage, bid to win, winner.
    using Positions = std::array<Vec2, 9>;

    struct Stepper;

    RuleEditor(Scene& scene, Node& panel, const Sounds& sounds, DoubleDeckPoints points);

    void toggle_settings();
    void place(const Positions& positions, float scale);

  private:
    void add_stepper(const Stepper& rule);
    void step(const Stepper& rule, bool forward);
    void Change_Deck();
    void Switch_Winner();
    void show_winner_rule();
    Node& control(std::string_view rule, std::string_view name) const;

    Preferences& prefs_;
    Node& panel_;
    const Sounds& sounds_;
    DoubleDeckPoints double_deck_points_;
};

// A captioned tile for one setting. Controls go into the tile, which is what is returned;
// a layout places its parent, the object called `name`.
Node& add_setting(Node& panel, std::string name, std::string_view caption);

// A tile whose "Switch" shows, and stores, a key as 0 or 1.
Node& add_switch_setting(Node& panel, std::string name, std::string_view caption,
                         Preferences& prefs, std::string_view key, const Sounds& sounds);

// Where a tile's control goes.
constexpr Spot kSettingControl{{0, -25}, {212, 52}};

}  // namespace tresk
