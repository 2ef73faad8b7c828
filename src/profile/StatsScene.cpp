/*
 * Builds the statistics screen and draws what the requests in Stats.cpp bring back. The
 * constructor creates the canvas, three tabs that share one area, and the tab bar; show_tab() then
 * makes one of them visible. Offline records come straight from the preferences, while the online
 * tab and the leaders start with placeholders that are replaced later. Both best hands, the user's
 * and today's, go through sort_bh_cards(), whose returned height lets the caller centre the cards
 * or size the row. The drawing methods add nodes without clearing earlier ones, so each piece of
 * data should be drawn once.
 */
#include <algorithm>
#include <array>

#include "core/GameStats.h"
#include "core/Pictures.h"
#include "core/Roster.h"
#include "profile/PlayerRow.h"
#include "profile/Stats.h"
#include "ui/Popup.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

struct Layout {
    // The menu button hangs from this corner, and menu_button is its offset: x is positive from
    // the left corner and negative from the right one, which is inwards both times.
    Vec2 corner;
    Vec2 menu_button;
    Spot panel;
};

constexpr AspectLayouts<Layout> kLayouts{{
    {kTopLeft, {55, -40}, {{0, -25}, {475, 950}}},
    {kTopLeft, {55, -50}, {{0, -25}, {500, 950}}},
    {kTopRight, {-55, -50}, {{0, -25}, {550, 950}}},
    {kTopRight, {-55, -50}, {{0, 0}, {650, 950}}},
}};

struct CardGrid {
    // The largest number of cards for which this entry applies.
    int most;
    int per_row;
    float step;
};

// Sorted by most, because the first entry that fits is taken. The last one fits any count, so the
// search in sort_bh_cards() always finds an entry.
constexpr std::array<CardGrid, 9> kCardGrids{{
    {5, 5, 55},
    {6, 6, 55},
    {10, 5, 55},
    {12, 6, 55},
    {15, 5, 55},
    {18, 6, 55},
    {21, 7, 55},
    {24, 8, 48},
    {INT32_MAX, 9, 45},
}};
constexpr Vec2 kCardSize{52, 73};
// Less than the card height of 73, so each row covers the bottom 8 units of the one above.
constexpr float kCardRowStep = 65;

// Up to three centred rows that hang from the holder. Returns their height.
float sort_bh_cards(Node& holder, const CardList& cards, int face) {
    // Cards beyond the thirtieth are not drawn.
    const int count = std::min(static_cast<int>(cards.size()), 30);
    const CardGrid& grid =
        *std::ranges::find_if(kCardGrids, [&](const CardGrid& each) { return count <= each.most; });
    // (count + 2) / 3 is a third rounded up, which keeps the cards within three rows. It matters
    // from 28 cards on: 30 cards would need four rows of 9, so they get 10 across.
    const int across = std::max(std::min(count, grid.per_row), (count + 2) / 3);
    // Keeps the distance from the first to the last card within 360: 10 across gives min(45, 360 /
    // 9) = 40. The inner max avoids a division by zero for a single card or none.
    const float step = std::min(grid.step, 360.0f / static_cast<float>(std::max(across - 1, 1)));
    float depth = 0;
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, across);
        // The lower edge of the current row: 73 for the first, 138 for the second and 203 for the
        // third. An empty hand leaves it at 0.
        depth = kCardRowStep * static_cast<float>(row) + kCardSize.y;
        // Centres a full row on the holder: five cards 55 apart stand at -110, -55, 0, 55 and 110.
        // A shorter last row starts at the same left edge.
        const float x = step * (static_cast<float>(column) - static_cast<float>(across - 1) / 2);
        add_image(holder, "BHCard", {{x, kCardSize.y / 2 - depth}, kCardSize},
                  face_picture(face, cards[i]));
    }
    return depth;
}

Node& add_stats_canvas(Scene& scene) {
    add_background(scene);
    Node& panel = add_panel(scene.canvas(), "StatsCanvas", {});
    add_label(panel, "Title", {{}, {400, 56}}, "Statistics", kTitleLook).anchor(kTop, {0, -48});
    return panel;
}

Node& add_tab(Node& panel, std::string name) {
    // The top inset of 166 clears the tab bar, which is 64 high around -120 and so ends at -152.
    return panel.add(std::move(name)).stretch().set_offsets({10, 18}, {-10, -166});
}

// Serves the heading as well as the records, so that the columns line up: they stand at -196, -120
// and -44 from the right edge.
void add_columns(Node& row, const std::string& prefix, const std::array<std::string, 3>& texts,
                 TextLook look) {
    constexpr std::array<std::string_view, 3> kColumns{"_Wins", "_Losses", "_Percent"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        add_label(row, prefix + std::string(kColumns[i]), {{}, {70, 34}}, texts[i], look)
            .anchor(kRight, {-196 + 76 * static_cast<float>(i), 0});
    }
}

Node& add_record(Node& list, const std::string& prefix, std::string_view caption,
                 WinsAndLosses record) {
    Node& row = add_tile(list, prefix, {{}, {0, 50}}).stretch_across();
    add_label(row, "Name", {{}, {130, 34}}, caption, {.size = 23, .align = kLeft})
        .anchor(kLeft, {126, 0});
    add_columns(row, prefix,
                {std::to_string(record.wins), std::to_string(record.losses),
                 format_percent(record.wins, record.losses)},
                {.size = 23});
    // Returns the portrait's picture node, which the caller fills: the user's avatar and an
    // opponent's picture come from different sources.
    return add_portrait(row, "Player", {}, 44).anchor(kLeft, {30, 0}).child("Avatar");
}

}  // namespace

Stats::Stats(Scene& scene)
    : scene_(scene),
      account_(scene.prefs(), scene.device().secrets),
      sounds_(scene),
      aspect_(scene),
      StatsCanvas(add_stats_canvas(scene)),
      OnlinePanel(add_tab(StatsCanvas, "OnlinePanel")),
      OfflinePanel(add_tab(StatsCanvas, "OfflinePanel")),
      LeaderPanel(add_tab(StatsCanvas, "LeaderPanel")),
      ErrorPopup(add_message_popup(scene.canvas(), "ErrorPopup", "Sorry", "",
                                   [this] { show_tab(OfflinePanel); })),
      player_panel_(
          scene, sounds_,
          {.friend_button = account_.user_id() > 0, .page_button = true, .percentages = true}),
      top_menu_(scene.add_component<TopMenu>(scene)) {
    // show_tab() looks the toggles up by these names.
    add_tab_bar(StatsCanvas, {{}, {435, 64}},
                {{"OnlineToggle", "Online", [this] { online_tab_click(); }},
                 {"OfflineToggle", "Offline", [this] { show_tab(OfflinePanel); }},
                 {"LeaderToggle", "Leaders", [this] { show_tab(LeaderPanel); }}})
        .anchor(kTop, {0, -120});
    add_online_tab();
    add_list(LeaderPanel, "Leaders", {}).stretch();
    add_empty_state(LeaderPanel, "NoLeaders", "trophy", "Loading...").active = true;
}

void Stats::add_online_tab() {
    add_label(OnlinePanel, "PlayerName", {{}, {400, 48}}, "", {32, theme::kText, FontStyle::Bold})
        .anchor(kTop, {0, -26});
    for (int i = 0; i < std::ssize(kOnlineFigures); ++i) {
        // Index 4 is row 1, column 1, which gives the position {0, -224}.
        const auto [row, column] = std::div(i, 3);
        const Vec2 position{static_cast<float>(148 * (column - 1)),
                            static_cast<float>(-114 - 110 * row)};
        Node& tile = add_tile(OnlinePanel, std::string(kOnlineFigures[i].name), {{}, {139, 100}})
                         .anchor(kTop, position);
        // The dash stands until Get_Online_Stats() writes the figure.
        add_label(tile, "Text", {{0, 15}, {125, 50}}, "–", {36, theme::kPrimary, FontStyle::Bold});
        add_label(tile, "Caption", {{0, -27}, {125, 28}}, kOnlineFigures[i].caption, kCaptionLook);
    }
    Node& best = add_tile(OnlinePanel, "BestHand", {{}, {435, 380}}).anchor(kTop, {0, -476});
    add_label(best, "Caption", {{0, 148}, {400, 44}}, "Your Best Hand",
              {28, theme::kText, FontStyle::Title});
    add_paragraph(best, "NoBHLabel", {{0, -10}, {360, 120}},
                  "Your highest meld in an online game will be shown here.",
                  {.size = 23, .color = theme::kMuted})
        .active = false;
    Node& link = add_button(OnlinePanel, "LinkButton", {{}, {300, 66}}, "View Online",
                            [this] { link_click(); });
    with_icon(link, "globe").anchor(kBottom, {0, 42});
}

void Stats::load_offline_stats() {
    Node& list = add_list(OfflinePanel, "Records", {}, 5).stretch().child("Content");
    add_columns(list.add("Heading", {}, {0, 34}).stretch_across(), "Heading",
                {"Wins", "Losses", "Won"}, kCaptionLook);
    show_avatar(scene_,
                add_record(list, "You", "You", offline_record(scene_.prefs(), kUserRecordName)),
                account_.avatar_id());
    // The index finds both the name and the picture, so the order of kRoster must match
    // opponent_picture(). The name also serves to look up the stored record.
    for (int index = 0; index < std::ssize(kRoster); ++index) {
        const std::string name(kRoster[index].name);
        add_record(list, name, name, offline_record(scene_.prefs(), name)).image->picture =
            opponent_picture(index);
    }
}

// The tab is recognised by its address, so it has to be one of the three panel members. Activating
// the canvas brings the screen back after show_error() has hidden it.
void Stats::show_tab(const Node& tab) {
    StatsCanvas.active = true;
    for (const auto& [toggle, each] : {std::pair{"OnlineToggle", &OnlinePanel},
                                       {"OfflineToggle", &OfflinePanel},
                                       {"LeaderToggle", &LeaderPanel}}) {
        StatsCanvas.child("Tabs").child(toggle).toggle->isOn = each->active = each == &tab;
    }
}

void Stats::display_best_hand(const BestHand& hand) {
    Node& best = OnlinePanel.child("BestHand");
    Node& holder = best.add("BHCardPanel");
    // The cards hang down from the holder, so raising it by half their height centres them on the
    // tile: two rows are 138 high and move it up by 69.
    holder.anchored_position.y =
        sort_bh_cards(holder, hand.cards, stored_table_look(scene_.prefs()).card_face) / 2;
    add_label(best, "MeldPoints", {{0, -146}, {400, 44}},
              std::to_string(hand.points) + (hand.points == 1 ? " meld point" : " meld points"),
              {28, theme::kPrimary, FontStyle::Bold});
}

// The button's handler keeps the page as a view, so the text behind it must outlive the button, as
// a string literal does. Without a page there is no button.
void Stats::add_leader_heading(std::string name, std::string_view caption, std::string_view page) {
    Node& row =
        LeaderPanel.child("Leaders/Content").add(std::move(name), {}, {0, 54}).stretch_across();
    add_label(row, "Caption", {}, caption, {28, theme::kText, FontStyle::Title, kLeft}).stretch(8);
    if (page.empty()) return;
    add_button(
        row, "More", {{}, {110, 46}}, "More", [this, page] { open_site(page); }, ButtonStyle::Link)
        .anchor(kRight, {-55, 0});
}

Node& Stats::add_leader(std::string name, const PlayerClass& player, const std::string& figure) {
    Node& row =
        add_player_row(scene_, LeaderPanel.child("Leaders/Content"), std::move(name), player, 150);
    // Captures the player by value, because the lists in handle_leaders() are gone by the time of
    // a click.
    row.button = Button{[this, player] { player_panel_.show(player); }};
    add_label(row, "Figure", {{}, {130, 44}}, figure,
              {30, theme::kPrimary, FontStyle::Bold, kRight})
        .anchor(kRight, {-82, 0});
    return row;
}

// Adds two entries to the list: an ordinary leader row and, below it, a strip with the cards.
void Stats::add_todays_best_hand(const PlayerClass& player, const BestHand& hand) {
    add_leader("TBH", player,
               std::to_string(hand.points) + (hand.points == 1 ? " point" : " points!"));
    Node& row = LeaderPanel.child("Leaders/Content").add("TBHCardPanel");
    // The 12 extra units are the gap of 4 above the cards and 8 below them, so two rows of cards
    // make the strip 150 high.
    row.preferred_height = 12 + sort_bh_cards(row.add("Cards").anchor(kTop, {0, -4}), hand.cards,
                                              stored_table_look(scene_.prefs()).card_face);
}

// Start() calls this once and Update() repeats it when the aspect changes. The menu button belongs
// to TopMenu but is placed here, along with the canvas.
void Stats::size_objects() {
    const Layout& layout = aspect_.choose(kLayouts);
    top_menu_.button().anchor(layout.corner, layout.menu_button);
    put(StatsCanvas, layout.panel);
}

}  // namespace tresk
