#include "offline/GameEnd.h"

#include "core/PrefKeys.h"
#include "table/Indicators.h"

namespace tresk {
namespace {

constexpr int kWinsBeforeRating = 5;

std::string_view winning_words(const TableView& view, GameResult result) {
    const int long_form_seat = result.by_bidder_rule ? 2 : kUserSeat;
    return !view.online() && result.winner == long_form_seat ? " won the game." : " won.";
}

}  // namespace

GameResult announce_winner(TableView& view) {
    view.state = kGameOver;
    show_no_turn(view);
    const GameResult result = game_result(view.table);
    if (result.winner == 0) {
        view.direct("It's a tie...");
        view.log.log_info(kUserSeat, view.picture_of(kUserSeat), "Game ended as a tie.");
    } else {
        view.direct(result.winner == kUserSeat ? "YOU WIN!!!"
                                               : view.get_log_name(result.winner) + " wins...");
        view.log_info(result.winner, winning_words(view, result));
    }
    return result;
}

std::array<int, 2> losers_to(int winner) {
    constexpr std::array<std::array<int, 2>, kSeatCount + 1> kLosers{
        {{0, 0}, {2, 3}, {1, 3}, {2, 1}}};
    return kLosers.at(winner);
}

bool count_win_and_ask_rating(Preferences& prefs) {
    const int wins = prefs.get_int(pref::kWinCount) + 1;
    prefs.set_int(pref::kWinCount, wins);
    if (wins < kWinsBeforeRating || prefs.has(pref::kRatingAsked)) return false;
    prefs.set_int(pref::kRatingAsked, 1);
    return true;
}

Node& add_ending_panel(Node& canvas, std::string name, std::string_view title,
                       const std::vector<std::pair<std::string_view, Action>>& choices) {
    constexpr float kWidth = 416;
    constexpr Vec2 kHalf = theme::kButtonSize;
    Node& panel = add_panel(canvas, std::move(name), {{}, {kWidth + 44, 0}});
    panel.active = false;
    panel.pivot = kTop;
    panel.list = VerticalList{.spacing = 12, .padding = 22};
    add_label(panel, "Title", {{}, {kWidth, 52}}, title, kTitleLook);
    const auto add_choice = [&](Node& row, Spot spot, std::size_t index) {
        const ButtonStyle style =
            index + 1 == choices.size() ? ButtonStyle::Primary : ButtonStyle::Secondary;
        add_button(row, "Choice", spot, choices[index].first, choices[index].second, style);
    };
    const auto add_row = [&] { return &panel.add("Choices").set_size({kWidth, kHalf.y}); };

    // Two to a row, so that the panel fits under the result on an upright screen.
    if (choices.size() % 2 == 1)
        add_choice(*add_row(), {{}, {kWidth, kHalf.y}}, choices.size() - 1);
    constexpr float kSide = (kWidth - kHalf.x) / 2;
    for (std::size_t i = 0; i + 1 < choices.size(); i += 2) {
        Node& row = *add_row();
        add_choice(row, {{-kSide, 0}, kHalf}, i);
        add_choice(row, {{kSide, 0}, kHalf}, i + 1);
    }
    return panel;
}

void AdvertBreak::RequestInterstitial() {
    const Device& device = scene_.device();
    device.adverts.load(device.settings.advert_unit, scene_.callback<bool>([this](bool loaded) {
        if (loaded) scene_.log("Interstitial ad loaded");
    }));
}

void AdvertBreak::show_after_game() {
    if (!leaving_) scene_.start(show_ad(2));
}

void AdvertBreak::show_and_leave() {
    if (!std::exchange(leaving_, true)) scene_.start(show_ad(0.25));
}

Routine AdvertBreak::show_ad(double pause) {
    co_await wait(pause);
    scene_.log("Show Ad called");
    Adverts& adverts = scene_.device().adverts;
    if (adverts.can_show()) {
        adverts.show(scene_.callback<>([this] { HandleOnAdFullScreenContentClosed(); }));
        scene_.log("Ad shown");
        co_return;
    }
    co_await wait(0.25);
    HandleOnAdFullScreenContentClosed();
}

}  // namespace tresk
