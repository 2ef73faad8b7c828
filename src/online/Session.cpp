/*
 * Gathers what the online routines share: who plays which game, read from the preferences, plus
 * readers for the service's texts and builders for the fields that requests begin with. Seats come
 * in the service's numbering and are turned into local ones through `my_position`. A reader that
 * meets a bad field calls `show_error`, which sets `game_over`, and returns nothing.
 */
#include "online/Session.h"

#include <algorithm>

#include "core/Account.h"
#include "core/Common.h"
#include "core/Roster.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

using Common::tagged;

constexpr double kUsualPollingInterval = 0.45;

// An interval of nothing would flood the service.
double stored_polling_interval(const Preferences& prefs) {
    const float stored = prefs.get_float(pref::kPollingInterval);
    // Zero, a negative number and NaN all fail this comparison and give the usual interval.
    return stored > 0 ? stored : kUsualPollingInterval;
}

}  // namespace

// `scene` and `table` are reached through `view`, and the later fields read their preferences
// through `scene`. Members are initialised in the order the class declares them, so `view` and
// `scene` must stay ahead there.
Session::Session(TableView& table_view, Node& error_popup)
    : view(table_view),
      scene(view.scene),
      table(view.table),
      ErrorPopup(error_popup),
      user_id(scene.prefs().get_int(pref::kUserId)),
      session_key(Account(scene.prefs(), scene.device().secrets).session_key_or_stars()),
      game_id(scene.prefs().get_int(pref::kGameId)),
      my_position(scene.prefs().get_int(pref::kMyPosition)),
      polling_interval(stored_polling_interval(scene.prefs())) {}

void Session::show_error(std::string_view message) {
    game_over = true;
    show_message(ErrorPopup, message);
}

std::optional<int> Session::read_seat(std::string_view text, std::string_view tag) {
    const int seat = get_local_position(Common::get_xml_int(text, tag), my_position);
    if (is_seat(seat)) return seat;
    show_error(kServerError);
    return std::nullopt;
}

std::optional<Suit> Session::read_suit(std::string_view text, std::string_view tag) {
    const Trump suit = Common::suit_from_name(Common::get_xml_data(text, tag));
    if (!suit) show_error(kServerError);
    return suit;
}

std::optional<CardList> Session::read_cards(std::string_view text, std::string_view tag) {
    // The deck that the cards are checked against depends on the double-deck rule, so the table's
    // rules must be set before any cards are read.
    const auto read = Common::Card_List_From_CSV(Common::get_xml_data(text, tag),
                                                 full_deck(table.rules.double_deck));
    if (read.valid) return Common::removeDuplicates(read.cards);
    show_error(kServerError);
    return std::nullopt;
}

bool Session::read_turn(std::string_view text, std::string_view tag) {
    const auto seat = read_seat(text, tag);
    // A bad field leaves the turn where it was.
    if (seat) table.turn = *seat;
    return seat.has_value();
}

std::string Session::sender(int uid) const {
    return tagged("game_id", game_id) + sender_fields("user_id", uid, session_key);
}

std::string Session::poller() const {
    return tagged("g", game_id) + sender_fields("u", user_id, session_key);
}

std::string Session::score_fields() const {
    std::string fields;
    for (const int seat : kSeats) {
        // `seat` counts server positions here: <team1_score> is the score of whoever holds server
        // position 1, which need not be local seat 1.
        fields += tagged("team" + std::to_string(seat) + "_score", server_seat(seat).score);
    }
    return fields;
}

Seat& Session::server_seat(int server_position) const {
    return table.seat(get_local_position(server_position, my_position));
}

bool Session::plays_robot(int seat) const {
    return im_bot_master && seat != kUserSeat && is_robot(table.seat(seat).player.user_id);
}

Routine Session::wait_for_release() const {
    while (!release_first_trick) co_await wait(0.1);
}

int read_points(std::string_view text, std::string_view tag) {
    constexpr int kMostPoints = 1'000'000;
    // 5,000,000 is read as 1,000,000, and even 2,000 such values add up to less than a 32-bit int
    // can hold.
    return std::clamp(Common::get_xml_int(text, tag), -kMostPoints, kMostPoints);
}

}  // namespace tresk
