/*
 * Builds and runs the tiles with which a player edits the house rules. The constructor creates the
 * tiles, toggle_settings() fills in their texts and switches from the stored preferences, and
 * place() puts them where the screen's layout wants them. Five rules step through three values
 * each, two flip between two choices by a button, and two are plain switches. A click writes the
 * preference first and then refreshes the texts that depend on it. Tiles are found again by object
 * name, so the names used for building and for lookup must agree.
 */
#include "profile/RuleEditor.h"

#include <algorithm>

#include "core/HouseRules.h"
#include "core/PrefKeys.h"

namespace tresk {

// A rule with three values per deck type, changed by a back and a forward arrow.
struct RuleEditor::Stepper {
    struct Choices {
        Cycle values;
        int stray_back;  // the index that a step back reaches from a value outside the cycle
    };

    std::string_view name;
    std::string_view caption;
    // Besides naming the stored value, the key marks the two rules that step() and value_text()
    // treat specially.
    std::string_view key;
    Choices single_deck;
    Choices double_deck;
};

namespace {

// In the order of RuleEditor::Positions, because place() pairs the two by index. Each string must
// equal the name under which the constructor adds that setting.
constexpr std::array<std::string_view, 9> kRuleNames{
    "Decks",       "PointsToWin",       "MinBid",  "BidIncrement",  "MinTrick",
    "ThrowHigher", "MustTrumpMarraige", "MustBid", "WinnerMultiple"};

// clang-format off
constexpr std::array<RuleEditor::Stepper, 5> kSteppers{{
    {"PointsToWin",  "Points to win",        pref::kPointsToWin,     {{100, 150, 200}, 1}, {{}, 1}},
    {"MinBid",       "Minimum bid",          pref::kMinBid,          {{15, 20, 25}, 1}, {{25, 35, 50}, 1}},
    {"BidIncrement", "Bid increment",        pref::kBidIncrement,    {{1, 2, 3}, 2},    {{1, 2, 5}, 2}},
    {"MinTrick",     "Minimum trick points", pref::kMinTrickPoints,  {{0, 1, 2}, 1},    {{0, 2, 20}, 2}},
    {"ThrowHigher",  "Must throw higher",    pref::kMustThrowHigher, {{0, 1, 2}, 1},    {{0, 1, 2}, 1}},
}};
// clang-format on

using ThrowHigherWords = std::array<std::string_view, 3>;
// The words depend on how a value was reached: the third one reads TRUMPS when loaded, TRUMP after
// a step forward and Trump after a step back.
constexpr ThrowHigherWords kWordsAtRest{"OFF", "ON", "TRUMPS"};
constexpr ThrowHigherWords kWordsForward{"Off", "On", "TRUMP"};
constexpr ThrowHigherWords kWordsBack{"Off", "On", "Trump"};

// Numbers are shown as they are, except for the throw-higher rule. There a value other than the
// two named constants takes the third word, so a stray value does not become an index.
std::string value_text(std::string_view key, int value, const ThrowHigherWords& words) {
    if (key != pref::kMustThrowHigher) return std::to_string(value);
    return std::string(words[value == kThrowHigherOff || value == kThrowHigherAlways ? value : 2]);
}

// Wraps at both ends: in {15, 20, 25}, forward from 25 gives index (2 + 1) % 3 = 0, so 15, and
// back from 15 gives (0 + 2) % 3 = 2, so 25. Going back adds size - 1 because the arithmetic is
// unsigned and 0 - 1 would wrap around.
int stepped(const RuleEditor::Stepper::Choices& choices, int value, bool forward) {
    const auto& values = choices.values;
    const auto index = std::ranges::find(values, value) - values.begin();
    // A value outside the cycle, such as 35 here, goes forward to the first entry and back to the
    // one at stray_back.
    if (index == std::ssize(values)) return values[forward ? 0 : choices.stray_back];
    return values[(index + (forward ? 1 : values.size() - 1)) % values.size()];
}

std::string winner_caption(const Preferences& prefs) {
    return "Winner if both teams pass " + std::to_string(prefs.get_int(pref::kPointsToWin)) + ":";
}

// The text stays empty until toggle_settings() writes it.
void add_choice_button(Node& tile, Action on_click) {
    Text& text =
        *add_button(tile, "Selection", kSettingControl, "", std::move(on_click)).child("Text").text;
    text.color = theme::kPrimary;
    text.size = 25;
}

}  // namespace

Node& add_setting(Node& panel, std::string name, std::string_view caption) {
    // The layout tables give the middle of a setting's right edge.
    Node& tile = add_tile(panel.add(std::move(name)), "Tile", {{-125, 0}, {236, 122}});
    add_paragraph(tile, "Label", {{0, 31}, {220, 50}}, caption, {.size = 21});
    return tile;
}

Node& add_switch_setting(Node& panel, std::string name, std::string_view caption,
                         Preferences& prefs, std::string_view key, const Sounds& sounds) {
    Node& tile = add_setting(panel, std::move(name), caption);
    // The switch keeps this handler after the function returns. It holds references to the
    // preferences and sounds and a view of the key, so all three must live as long as the switch.
    const auto store = [&prefs, key, &sounds](bool on) {
        sounds.button();
        prefs.set_int(key, on);
    };
    add_switch(tile, "Switch", kSettingControl.position, store).toggle->isOn =
        prefs.get_int(key) != 0;
    return tile;
}

// Leaves the steppers and choice buttons without text, so toggle_settings() has to run before the
// panel is shown.
RuleEditor::RuleEditor(Scene& scene, Node& panel, const Sounds& sounds, DoubleDeckPoints points)
    : prefs_(scene.prefs()), panel_(panel), sounds_(sounds), double_deck_points_(points) {
    add_choice_button(add_setting(panel, "Decks", "Deck"), [this] { Change_Deck(); });
    // The arrows' handlers keep a reference to the rule, which holds because kSteppers has static
    // storage.
    for (const Stepper& rule : kSteppers) add_stepper(rule);
    add_switch_setting(panel, "MustTrumpMarraige", "Marriage in trump needed", prefs_,
                       pref::kTrumpMarriage, sounds);
    add_switch_setting(panel, "MustBid", "Must bid to win", prefs_, pref::kBidToWinOn, sounds);
    add_choice_button(add_setting(panel, "WinnerMultiple", ""), [this] { Switch_Winner(); });
}

void RuleEditor::add_stepper(const Stepper& rule) {
    Node& tile = add_setting(panel_, std::string(rule.name), rule.caption);
    const auto [middle, size] = kSettingControl;
    // Puts a square arrow at either end of the control: with a size of 212 by 52 the offset is
    // (212 - 52) / 2 = 80. The arrows then reach in to 54 from the middle, which leaves room for
    // the label's 50 on each side.
    const Vec2 to_side{(size.x - size.y) / 2, 0};
    add_icon_button(
        tile, "PREV", middle - to_side, "back", [this, &rule] { step(rule, false); }, size.y);
    add_icon_button(
        tile, "FWD", middle + to_side, "next", [this, &rule] { step(rule, true); }, size.y);
    add_label(tile, "Selection", {middle, {100, size.y}}, "",
              {30, theme::kPrimary, FontStyle::Bold});
}

// The name may be a path below the tile, such as "Selection/Text" for the caption of a choice
// button.
Node& RuleEditor::control(std::string_view rule, std::string_view name) const {
    return panel_.child(rule).child("Tile").child(name);
}

// Reads the preferences afresh, so it also serves when something other than a click has changed
// them.
void RuleEditor::toggle_settings() {
    const auto is_set = [&](std::string_view key) { return prefs_.get_int(key) != 0; };
    for (const Stepper& rule : kSteppers) {
        set_text(control(rule.name, "Selection"),
                 value_text(rule.key, prefs_.get_int(rule.key), kWordsAtRest));
    }
    set_text(control("Decks", "Selection/Text"), is_set(pref::kDoubleDeck) ? "DOUBLE" : "SINGLE");
    set_text(control("WinnerMultiple", "Label"), winner_caption(prefs_));
    show_winner_rule();
    control("MustTrumpMarraige", "Switch").toggle->isOn = is_set(pref::kTrumpMarriage);
    control("MustBid", "Switch").toggle->isOn = is_set(pref::kBidToWinOn);
}

void RuleEditor::show_winner_rule() {
    // A stored value other than kBidderWins counts as the high-score rule.
    set_text(control("WinnerMultiple", "Selection/Text"),
             prefs_.get_int(pref::kWhichWinner) == kBidderWins ? "BIDDER" : "HIGH SCORE");
}

void RuleEditor::place(const Positions& positions, float scale) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Moves the setting's outer object; the tile inside keeps its own offset from it.
        panel_.child(kRuleNames[i]).set_scale(scale).anchored_position = positions[i];
    }
}

void RuleEditor::step(const Stepper& rule, bool forward) {
    sounds_.button();
    const bool double_deck = prefs_.get_int(pref::kDoubleDeck) != 0;
    // A copy, so that the next line can replace the values without touching the constant table.
    auto choices = double_deck ? rule.double_deck : rule.single_deck;
    // The table has no double-deck points, because the screen that owns the editor supplies them.
    if (double_deck && rule.key == pref::kPointsToWin) choices.values = double_deck_points_.choices;

    const int value = stepped(choices, prefs_.get_int(rule.key), forward);
    prefs_.set_int(rule.key, value);
    set_text(control(rule.name, "Selection"),
             value_text(rule.key, value, forward ? kWordsForward : kWordsBack));
    // The caption quotes the points to win from the preferences, so it must come after the value
    // is stored.
    set_text(control("WinnerMultiple", "Label"), winner_caption(prefs_));
}

void RuleEditor::Change_Deck() {
    sounds_.button();
    switch_deck(prefs_, double_deck_points_.after_deck_switch);
    // switch_deck() works on the preferences and not on the tiles, so the whole panel is read
    // again.
    toggle_settings();
}

void RuleEditor::Switch_Winner() {
    sounds_.button();
    const bool bidder_rule = prefs_.get_int(pref::kWhichWinner) == kBidderWins;
    prefs_.set_int(pref::kWhichWinner, bidder_rule ? kHighScoreWins : kBidderWins);
    show_winner_rule();
}

}  // namespace tresk
