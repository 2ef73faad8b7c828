/*
 * Builds and sizes what SelectTable shows: the table list, the popups for refusals, and a popup
 * with the rules of one table. build_scene runs once and leaves pointers in ui_; add_row and
 * Table_Info then fill the list and the rules popup from a TableClass. Numbers and rule codes are
 * first turned into coloured Values, which add_figure and add_rule lay out. size_objects picks a
 * layout by the aspect and applies it to the panel and to every row.
 */
#include <array>

#include "core/HouseRules.h"
#include "lobby/SelectTable.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

struct Layout {
    float panel_width;
    // A 1-based index into kRowWidths, so each layout's value must have an entry there.
    int row_size;
};

constexpr AspectLayouts<Layout> kLayouts{{
    {475, 1},
    {550, 2},
    {600, 3},
    {725, 4},
}};
constexpr std::array<float, 4> kRowWidths{431, 500, 550, 670};  // by row size

constexpr float kPanelHeight = 850;
constexpr float kRowHeight = 150;
constexpr float kRowMargin = 22;
constexpr float kRuleHeight = 58;

struct Value {
    std::string text;
    Color color = theme::kText;
};

// The name becomes the name of the value's node. The caption is only a view, so it has to point at
// text that outlives the Fact, such as the literals used here.
struct Fact {
    std::string name;
    std::string_view caption;
    Value value;
};

// A minimum of 0 reads "ANY" in the default colour. Otherwise green means that the user's figure
// reaches the minimum, equality included, as in Enter_Table: against a minimum of 1000, 1000 is
// green and 950 is red.
Value requirement(int minimum, int own, std::string text) {
    if (minimum == 0) return {"ANY"};
    return {std::move(text), own < minimum ? theme::kRedText : theme::kGreenText};
}

// Only 1 counts as on; every other value is shown as "OFF".
Value on_or_off(int rule) {
    return rule == 1 ? Value{"ON", theme::kGreenText} : Value{"OFF", theme::kRedText};
}

Value winner_rule(int rule) {
    return rule == kBidderWins ? Value{"BIDDER", theme::kGreenText}
                               : Value{"SCORE", theme::kBlueText};
}

Value throw_higher_rule(int rule) {
    // The two plain settings are left to on_or_off; any other value is shown as "TRUMP".
    const bool plain = rule == kThrowHigherOff || rule == kThrowHigherAlways;
    return plain ? on_or_off(rule) : Value{"TRUMP", theme::kBlueText};
}

std::vector<Fact> rules_of(const TableClass& table) {
    return {
        {"PointsToWin", "Points to win", {std::to_string(table.p2w)}},
        {"MinBid", "Minimum bid", {std::to_string(table.min_bid)}},
        {"BidIncrement", "Bid increment", {std::to_string(table.bid_inc)}},
        {"MinTrick", "Minimum trick points", {std::to_string(table.min_trick)}},
        {"MustThrowHigher", "Must throw higher", throw_higher_rule(table.mth)},
        {"TrumpMarriage", "Trump marriage", on_or_off(table.trump_mar)},
        {"MustBid", "Must bid to win", on_or_off(table.b2w)},
        {"WhichWinner", "Winner", winner_rule(table.ww)},
    };
}

// Rects are given by their centre, so the caption covers -192 to 68 and the value 72 to 192, side
// by side within the 420 of the row.
void add_rule(Node& list, const Fact& rule) {
    Node& row = add_tile(list, "Rule", {{}, {420, kRuleHeight}});
    add_label(row, "Caption", {{-62, 0}, {260, 40}}, rule.caption, {.size = 24, .align = kLeft});
    add_label(row, rule.name, {{132, 0}, {120, 40}}, rule.value.text,
              {theme::kBodySize, rule.value.color, FontStyle::Bold, kRight});
}

// One of the columns under a table's title; they leave the last quarter to the info button.
void add_figure(Node& row, int column, const Fact& figure) {
    // The anchor is a fraction of the row, so the columns spread out as the row widens. In the
    // narrowest row, 431 wide, column 2 starts at about 255 and ends just short of 363, while the
    // info button is centred at 389.
    const Vec2 anchor{0.27f * static_cast<float>(column), 0.5f};
    const Vec2 size{108, 34};
    // Half the width is added because x places the centre; the text's left edge then lies
    // kRowMargin from the anchor.
    const float x = kRowMargin + size.x / 2;
    add_label(row, "Caption", {{}, size}, figure.caption,
              {18, theme::kMuted, FontStyle::Regular, kLeft})
        .anchor(anchor, {x, -10});
    add_label(row, figure.name, {{}, size}, figure.value.text,
              {theme::kBodySize, figure.value.color, FontStyle::Bold, kLeft})
        .anchor(anchor, {x, -42});
}

}  // namespace

void SelectTable::build_scene() {
    Node& canvas = scene_.canvas();
    Node& panel = *panel_.MainPanel;
    add_icon_button(canvas, "MenuButton", {}, "home", [this] {
        Main_Menu();
    }).anchor(kTopRight, kMenuButtonPosition);

    Node& list = add_list(panel, "ScrollView", {}, 8).stretch().set_offsets({8, 116}, {-8, -100});
    ui_.ScrollViewContainer = &list.child("Content");
    // Stands in until the first answer, when update_list changes the text and hides the label if
    // there are tables.
    ui_.NoTables = &add_label(panel, "NoTables", {{}, {420, 50}}, "Loading Tables...",
                              {.color = theme::kMuted});
    with_icon(add_button(
                  panel, "InviteButton", {{}, {380, 72}}, "Play with Friends",
                  [this] { Invite_Friends(); }, ButtonStyle::Primary),
              "people")
        .anchor(kBottom, {0, 62});

    // Reads ui_.InfoPopup when it runs, not when it is made, so it can be handed to the very call
    // that creates the popup.
    const Action Close_Info = [this] { ui_.InfoPopup->active = false; };
    ui_.InfoPopup = &add_popup(canvas, "InfoPopup", {470, 650}, "", Close_Info);
    add_close_button(ui_.InfoPopup->child("Panel"), Close_Info);
    Node& rules = ui_.InfoPopup->child("Panel").add("Rules", {0, -40});
    rules.list = VerticalList{.spacing = 8};

    // The texts of these two depend on the user's figures, so Enter_Table supplies them on each
    // refusal; the penalty text is fixed.
    ui_.MinRatingPopup = &add_message_popup(canvas, "MinRatingPopup", "Rating Too Low", "");
    ui_.MinTrendPopup = &add_message_popup(canvas, "MinTrendPopup", "Winning Trend", "");
    ui_.PenaltyPopup = &add_message_popup(
        canvas, "PenaltyPopup", "Abandoned Games",
        "Sorry, you have recently left too many games unfinished to join this table...");
}

void SelectTable::add_row(const TableClass& table) {
    Node& row = add_tile(*ui_.ScrollViewContainer, "TableRow", {{}, {0, kRowHeight}});
    // The table is copied into both actions, because the list it comes from is a local of
    // handle_select_table and is gone before a click.
    row.button = Button{[this, table] { Enter_Table(table); }};
    add_label(row, "TitleText", {}, table.desc, {30, theme::kText, FontStyle::Bold, kLeft})
        .stretch()
        .set_offsets({kRowMargin, 92}, {-72, -14});
    add_icon(row, "Arrow", {{}, {34, 34}}, "next", theme::kPrimary).anchor(kRight, {-42, 39});
    add_icon_button(
        row, "InfoButton", {}, "info", [this, table] { Table_Info(table); }, 52)
        .anchor(kRight, {-42, -33});

    const std::string least_rating = std::to_string(table.min_rating) + "+";
    // The limit is a count of wins in 50 games, shown as a percentage: a min_trend of 30 becomes
    // 60%.
    const std::string least_trend = ">" + std::to_string(trend_percent(table.min_trend)) + "%";
    add_figure(row, 0,
               {"Rating", "Rating", requirement(table.min_rating, player_rating, least_rating)});
    add_figure(row, 1, {"Trend", "Trend", requirement(table.min_trend, trend, least_trend)});
    add_figure(row, 2, {"Waiting", "Waiting", {std::to_string(table.waiting)}});
}

void SelectTable::Table_Info(const TableClass& table) {
    set_text(ui_.InfoPopup->child("Panel/Title"), table.desc);
    Node& rules = ui_.InfoPopup->child("Panel/Rules");
    // The popup is reused for every table, so the rows of the last one have to go first.
    rules.destroy_children();
    for (const Fact& rule : rules_of(table)) add_rule(rules, rule);
    ui_.InfoPopup->active = true;
}

void SelectTable::size_objects() {
    const Layout& layout = aspect_.choose(kLayouts);
    panel_.MainPanel->set_size({layout.panel_width, kPanelHeight});
    format_table_button(layout.row_size);
}

// Takes a size from 1 to 4; at() throws for anything else. Rows are sized one by one because each
// is made with width 0.
void SelectTable::format_table_button(int size) {
    scene_.log("formatting buttons " + std::to_string(size));
    for (const auto& row : ui_.ScrollViewContainer->children()) {
        row->set_size({kRowWidths.at(size - 1), kRowHeight});
    }
}

}  // namespace tresk
