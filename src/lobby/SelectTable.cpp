/*
 * Fetches the list of public tables again and again, shows it, and decides whether the user may
 * sit down at the table that was clicked. Start checks the login and begins the polling routine;
 * each good answer replaces the user's own figures and then all the rows. Enter_Table compares
 * those figures with the table's limits, and hands the chosen table to the waiting room through
 * the preferences.
 */
#include "lobby/SelectTable.h"

#include "core/Account.h"
#include "core/Common.h"
#include "core/SceneNames.h"
#include "lobby/Status.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

// Counted from the end of one answer to the next request, so a slow answer stretches the cycle.
constexpr double kRefreshSeconds = 10;
constexpr int kNoTrendYet = -1;

// Designated initializers must follow the order in which TableClass declares its fields, so a new
// field has to be added at the matching place.
TableClass read_table(std::string_view record) {
    const auto number = [&](std::string_view tag) { return Common::get_xml_int(record, tag); };
    return {.tid = number("tid"),
            .waiting = number("waiting"),
            .desc = Common::get_xml_data(record, "desc"),
            .min_rating = number("min_rat"),
            .rec_aband = number("rec_aband"),
            .min_trend = number("min_trend"),
            .trump_mar = number("trump_mar"),
            .b2w = number("b2w"),
            .min_trick = number("min_trick"),
            .min_bid = number("min_bid"),
            .bid_inc = number("bid_inc"),
            .p2w = number("p2w"),
            .ww = number("ww"),
            .mth = number("mth")};
}

std::string not_high_enough(const std::string& figure) {
    return "Sorry, your current " + figure + " is not high enough to join this table...";
}

// A trend of 20 is reported as 40%. The -1 of kNoTrendYet would come out as -2%, so it gets a
// message of its own.
std::string trend_refusal(int trend) {
    if (trend == kNoTrendYet) {
        return "Sorry, you don't have enough experience to join this table, you must play at "
               "least 50 games and show a high winning trend...";
    }
    return not_high_enough("winning trend of " + std::to_string(trend_percent(trend)) + "%");
}

}  // namespace

SelectTable::SelectTable(Scene& scene)
    : scene_(scene),
      sounds_(scene, Sounds::OnWhen::NotZero),
      aspect_(scene),
      panel_(scene, "Choose a Table",
             {.try_again = [this] { scene_.load(scenes::kSelectTable); },
              .leave_caption = "Main Menu",
              .leave = [this] { Main_Menu(); }}) {
    // Needs panel_ to be constructed, and fills the ui_ pointers that size_objects and the polling
    // routine use later.
    build_scene();
}

void SelectTable::Start() {
    size_objects();
    const Account account(scene_.prefs(), scene_.device().secrets);
    if (!account.user_id() || !account.session_key()) return scene_.load(scenes::kLogin);
    scene_.start(Get_Select_Table(account.sender_fields("u")));
}

void SelectTable::Update() {
    if (aspect_.changed()) size_objects();
    if (scene_.back_pressed()) scene_.load(scenes::kMenu);
}

// Each co_return ends the polling for good; after an error the list comes back only when the scene
// is loaded again, as the panel's try_again does. The sender is taken by value, so it outlives the
// caller's temporary.
Routine SelectTable::Get_Select_Table(std::string sender) {
    const std::string text = sender + "<m>2</m>";
    for (;;) {
        auto request = send_request(scene_, "get_select_table.php", text);
        const Answer answer = co_await request;
        if (answer.failed) co_return panel_.show_error(kCouldNotConnect);
        if (answer.status() == status::kServerError)
            co_return panel_.show_error(kSomethingWentWrong);
        // The number 4 also stands for kMaintenance in other answers; for the table list it means
        // that the session has ended.
        if (answer.status() == status::kSessionEnded) {
            Account(scene_.prefs(), scene_.device().secrets).log_out();
            co_return scene_.load(scenes::kLogin);
        }
        handle_select_table(answer);
        co_await wait(kRefreshSeconds);
    }
}

void SelectTable::handle_select_table(const Answer& answer) {
    // These come before the rows are built, because add_row colours each requirement by comparing
    // it with them.
    player_rating = answer.number("rating");
    recently_abandoned = answer.number("ra");
    trend = answer.number("trend");

    std::vector<TableClass> TableList;
    for (const std::string& record : Common::split_records(answer.text)) {
        // Records without a positive table id are dropped, so they neither make a row nor keep the
        // "no tables" text hidden.
        if (TableClass table = read_table(record); table.tid > 0)
            TableList.push_back(std::move(table));
    }
    update_list(TableList);
}

void SelectTable::update_list(const std::vector<TableClass>& TableList) {
    ui_.ScrollViewContainer->destroy_children();
    set_text(*ui_.NoTables, "Sorry, No Tables Available...");
    ui_.NoTables->active = TableList.empty();
    for (const TableClass& table : TableList) add_row(table);
    // New rows are made with width 0 and get their real width here, so this has to follow the
    // loop.
    size_objects();
}

// The tests run in order and only the first refusal is shown. Equal figures pass: a rating of 1200
// is enough for a minimum of 1200, and 2 abandoned games are allowed where rec_aband is 2.
void SelectTable::Enter_Table(const TableClass& table) {
    if (player_rating < table.min_rating) {
        show_message(*ui_.MinRatingPopup,
                     not_high_enough("rating of " + std::to_string(player_rating)));
    } else if (recently_abandoned > table.rec_aband) {
        // A min_trend of 0 means no requirement. It needs its own test, because a user with no
        // trend yet has -1, which is below 0 and would be refused.
        ui_.PenaltyPopup->active = true;
    } else if (table.min_trend != 0 && trend < table.min_trend) {
        show_message(*ui_.MinTrendPopup, trend_refusal(trend));
    } else {
        forget_last_game();
        // TableWaitingRoom::Enter_Table reads this key to learn which table to join.
        scene_.prefs().set_int(pref::kPublicTableId, table.tid);
        scene_.load(scenes::kTableWaitingRoom);
    }
}

void SelectTable::Invite_Friends() {
    sounds_.button();
    forget_last_game();
    scene_.load(scenes::kCustomTable);
}

void SelectTable::Main_Menu() {
    sounds_.button();
    scene_.load(scenes::kMenu);
}

// The pre-game room would take either key for a game to return to.
void SelectTable::forget_last_game() {
    scene_.prefs().remove(pref::kGameCode);
    scene_.prefs().remove(pref::kGameId);
}

}  // namespace tresk
