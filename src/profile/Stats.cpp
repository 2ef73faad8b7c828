/*
 * Loads the statistics screen's data and hands it to the drawing methods in StatsScene.cpp.
 * Start() lays out the screen, checks the login and reads the offline records. check_login()
 * decides which requests to start: the leaders are asked for with or without a login, the user's
 * own figures only with one. The requests run as separate coroutines, so their answers may arrive
 * in any order, and each fills its own part of the screen.
 */
#include "profile/Stats.h"

#include <array>

#include "core/Common.h"
#include "core/SceneNames.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

// A block of up to ten characters counts as no hand, so a few stray characters do not bring up the
// heading.
constexpr std::size_t kLongestEmptyBlock = 10;

// The best-hand block spells its tags out, unlike the one-letter tags that read_player() expects.
PlayerClass read_best_hand_player(std::string_view block) {
    const auto number = [&](std::string_view tag) { return Common::get_xml_int(block, tag); };
    return {.user_id = number("uid"),
            .display_name = Common::get_xml_data(block, "dname"),
            .avatar_id = number("aid"),
            .rating = number("rating"),
            .trend = number("trend"),
            .wins = number("wins"),
            .losses = number("losses"),
            .abandoned = number("abandoned"),
            .is_online = number("p") == 1 || number("t") == 1};
}

}  // namespace

void Stats::Start() {
    size_objects();
    check_login();
    load_offline_stats();
}

void Stats::Update() {
    if (aspect_.changed()) size_objects();
}

// Three outcomes: an id without a session key goes to the login scene, no id opens the offline
// tab, and an id with a key loads the online data.
void Stats::check_login() {
    // Must be set before the coroutines start, as they send it; 0 stands for nobody logged in.
    user_id = account_.user_id().value_or(0);
    if (account_.user_id() && !account_.session_key()) return scene_.load(scenes::kLogin);
    set_text(OnlinePanel.child("PlayerName"), account_.player_name());
    scene_.start(Get_Leaders());
    if (user_id <= 0) return show_tab(OfflinePanel);

    scene_.start(Get_Online_Stats());
    scene_.start(Get_Best_Hand());
    player_panel_.load(Relation::Friend);
    show_tab(OnlinePanel);
}

void Stats::online_tab_click() {
    user_id > 0 ? show_tab(OnlinePanel) : scene_.load(scenes::kLogin);
}

Routine Stats::Get_Online_Stats() {
    auto request = send_request(scene_, "get_user_stats.php", Common::tagged("u", user_id));
    const Answer answer = co_await request;
    if (answer.status() != 0) co_return show_error();
    for (const auto& [tag, name, caption] : kOnlineFigures) {
        // The service has no trend before the fiftieth game.
        const bool unknown = tag == "trend" && answer.number(tag) < 0;
        set_text(OnlinePanel.child(name).child("Text"),
                 unknown ? format_trend(-1) : answer.field(tag));
    }
}

Routine Stats::Get_Best_Hand() {
    auto request = send_request(scene_, "get_best_hand.php", Common::tagged("u", user_id));
    const Answer answer = co_await request;
    if (answer.status() != 0) co_return show_error();
    // A "tb_id" of 0 means that there is no best hand yet, so the hint is shown in place of cards.
    OnlinePanel.child("BestHand/NoBHLabel").active = answer.number("tb_id") == 0;
    if (answer.number("tb_id") != 0) display_best_hand(read_best_hand(answer.text));
}

// Reads both the user's own hand and today's best. The table number picks the deck, and the deck
// has to exist first because the card list is read against it.
Stats::BestHand Stats::read_best_hand(std::string_view text) {
    const int table = Common::get_xml_int(text, "tb_id");
    const CardList deck = full_deck(table != 1 && table != 3);
    return {Common::get_xml_int(text, "points"),
            Common::Card_List_From_CSV(Common::get_xml_data(text, "hand"), deck).cards};
}

Routine Stats::Get_Leaders() {
    auto request = send_plain(scene_, "get_leaders.php");
    const Answer answer = co_await request;
    if (answer.failed) scene_.log("http error");
    // Runs before the notice is decided, because the notice appears only if no row was added. It
    // replaces the "Loading..." text with either the connection hint or the invitation to play.
    handle_leaders(answer.text);
    Node& notice = LeaderPanel.child("NoLeaders");
    notice.active = LeaderPanel.child("Leaders/Content").children().empty();
    set_text(notice.child("Text"),
             answer.failed ? kCheckConnection : "Nobody has finished a game yet.\nBe the first!");
}

// Adds up to three sections in the order they appear on the screen; a section without entries gets
// no heading.
void Stats::handle_leaders(std::string_view answer) {
    if (const std::string block = Common::get_xml_data(answer, "tbh");
        block.size() > kLongestEmptyBlock) {
        add_leader_heading("TBH_Heading", "Today's Best Hand");
        add_todays_best_hand(read_best_hand_player(block), read_best_hand(block));
    }
    const auto top_rated = read_players(Common::get_xml_data(answer, "top_rated"));
    if (!top_rated.empty()) add_leader_heading("Top_Rated", "Top Rated", "top-rated/");
    for (const PlayerClass& player : top_rated)
        add_leader("TRRow", player, std::to_string(player.rating));

    const auto top_trend = read_players(Common::get_xml_data(answer, "top_trend"));
    if (!top_trend.empty()) add_leader_heading("Top_Trend", "Top Trending", "top-trending/");
    for (const PlayerClass& player : top_trend)
        add_leader("TTRow", player, format_trend(player.trend));
}

void Stats::link_click() {
    open_player_page(scene_, {.user_id = user_id, .display_name = account_.player_name()});
}

void Stats::open_site(std::string_view page) {
    // The page is appended without a separator, so site_url has to end with a slash.
    scene_.device().shell.open_url(scene_.device().settings.site_url + std::string(page));
}

// Hides the whole canvas behind the popup. The popup's callback calls show_tab(), which makes the
// canvas active again on the offline tab.
void Stats::show_error() {
    StatsCanvas.active = false;
    show_message(ErrorPopup, "Could not connect to server...");
}

}  // namespace tresk
