/*
 * Carries the house rules to and from integer preferences. stored_house_rules and
 * store_house_rules pass them on as they are, while offline_house_rules replaces values that are
 * out of range. switch_deck joins the two sides: it reads the stored rules, builds the set for the
 * other deck and stores that.
 */
#include "core/HouseRules.h"

#include <algorithm>

#include "core/PrefKeys.h"
#include "platform/Preferences.h"

namespace tresk {
namespace {

constexpr HouseRules kSingleDeckRules{};
// Members left out keep the struct's defaults; switch_deck puts its own points to win over the
// 150.
constexpr HouseRules kDoubleDeckRules{.double_deck = true,
                                      .min_bid = 35,
                                      .bid_increment = 5,
                                      .min_trick_points = 2,
                                      .trump_marriage = true};

int offline_points_to_win(int stored) {
    if (stored <= 0) return 100;
    // Only the custom table offers 300; the nearest that the options screen can show is 250.
    return stored == 300 ? 250 : stored;
}

}  // namespace

bool has_preferences(const Preferences& prefs) {
    // The points to win double as the mark of a first run, so storing 0 there makes the
    // preferences look unwritten.
    return prefs.get_int(pref::kPointsToWin) > 0;
}

void set_defaults(Preferences& prefs) {
    store_house_rules(prefs, {});
    prefs.set_int(pref::kSoundOn, 1);
    prefs.set_int(pref::kCardSpeed, kDefaultCardSpeed);
    prefs.set_int(pref::kUndoOn, 1);
}

int load_card_speed(Preferences& prefs) {
    if (!prefs.has(pref::kCardSpeed)) prefs.set_int(pref::kCardSpeed, kDefaultCardSpeed);
    // Only the result is clamped: a stored 140 is returned as 100 and stays 140.
    return std::clamp(prefs.get_int(pref::kCardSpeed), 0, 100);
}

HouseRules stored_house_rules(const Preferences& prefs, const HouseRules& absent) {
    return {
        .double_deck = prefs.get_int(pref::kDoubleDeck, absent.double_deck) != 0,
        .min_bid = prefs.get_int(pref::kMinBid, absent.min_bid),
        .bid_increment = prefs.get_int(pref::kBidIncrement, absent.bid_increment),
        .points_to_win = prefs.get_int(pref::kPointsToWin, absent.points_to_win),
        .must_throw_higher = prefs.get_int(pref::kMustThrowHigher, absent.must_throw_higher),
        .min_trick_points = prefs.get_int(pref::kMinTrickPoints, absent.min_trick_points),
        .trump_marriage = prefs.get_int(pref::kTrumpMarriage, absent.trump_marriage) != 0,
        .which_winner = prefs.get_int(pref::kWhichWinner, absent.which_winner),
        .bidtowinOn = prefs.get_int(pref::kBidToWinOn, absent.bidtowinOn) != 0,
    };
}

void store_house_rules(Preferences& prefs, const HouseRules& rules) {
    // A bool is stored as 1 or 0. offline_house_rules relies on that 1, as it takes no other
    // number for an enabled `double_deck` or `bidtowinOn`.
    prefs.set_int(pref::kDoubleDeck, rules.double_deck);
    prefs.set_int(pref::kMinBid, rules.min_bid);
    prefs.set_int(pref::kBidIncrement, rules.bid_increment);
    prefs.set_int(pref::kPointsToWin, rules.points_to_win);
    prefs.set_int(pref::kMustThrowHigher, rules.must_throw_higher);
    prefs.set_int(pref::kMinTrickPoints, rules.min_trick_points);
    prefs.set_int(pref::kTrumpMarriage, rules.trump_marriage);
    prefs.set_int(pref::kWhichWinner, rules.which_winner);
    prefs.set_int(pref::kBidToWinOn, rules.bidtowinOn);
}

HouseRules offline_house_rules(const Preferences& prefs) {
    // Replaces negative numbers only: a `min_bid` of -5 becomes 20, but 0 stays 0.
    const auto read = [&](std::string_view key, int when_negative = 0) {
        const int value = prefs.get_int(key);
        return value < 0 ? when_negative : value;
    };
    return {
        .double_deck = read(pref::kDoubleDeck) == 1,
        .min_bid = read(pref::kMinBid, kSingleDeckRules.min_bid),
        .bid_increment = std::max(read(pref::kBidIncrement), 1),
        .points_to_win = offline_points_to_win(read(pref::kPointsToWin)),
        .must_throw_higher = read(pref::kMustThrowHigher),
        .min_trick_points = read(pref::kMinTrickPoints, kSingleDeckRules.min_trick_points),
        .trump_marriage = prefs.get_int(pref::kTrumpMarriage) != 0,
        .which_winner = read(pref::kWhichWinner),
        .bidtowinOn = read(pref::kBidToWinOn) == 1,
    };
}

void switch_deck(Preferences& prefs, int double_deck_points_to_win) {
    // Has to be read before the new set overwrites it.
    const HouseRules old = stored_house_rules(prefs);
    // Starts from a fixed set, so edited bids, trick points and trump marriage are lost; only the
    // three rules copied from `old` survive.
    HouseRules rules = old.double_deck ? kSingleDeckRules : kDoubleDeckRules;
    // On the way back to the single deck the parameter goes unused and 150 applies.
    if (rules.double_deck) rules.points_to_win = double_deck_points_to_win;
    rules.must_throw_higher = old.must_throw_higher;
    rules.which_winner = old.which_winner;
    rules.bidtowinOn = old.bidtowinOn;
    store_house_rules(prefs, rules);
    // Its card ids would stand for other cards now.
    prefs.remove(pref::kCurrentGame);
}

}  // namespace tresk
