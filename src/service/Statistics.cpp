/*
 * Keeps players' ratings, win counts and best melds in the database and writes them out as tagged
 * text for the app. Finished games and walk-outs both go through `add_outcome`, which logs a row
 * in `outcomes` and then brings the totals in `users` up to date from it. Melds take their own
 * path into `best_hands`. The `get_` methods read these tables back.
 */
#include "service/Statistics.h"

#include <cmath>

#include "service/Database.h"
#include "service/TableList.h"
#include "service/game/Games.h"

namespace tresk::service {
namespace {

constexpr int kTrendGames = 50;
constexpr int kLeaders = 10;
constexpr std::chrono::days kPenaltySpan{7};

// Elo: the winner takes from each loser up to this much, half of it from an equal.
constexpr int kHighestStake = 20;
constexpr double kRatingSpread = 400;

// The stake is scaled by the chance the ratings gave the loser, so an upset costs more. A winner
// at 1000 takes 18 from a loser at 1400 and 10 from one at 1000; a winner at 1400 takes only 2
// from one at 1000.
int stake(int winner_rating, int loser_rating) {
    const double upset = 1 / (1 + std::pow(10, (winner_rating - loser_rating) / kRatingSpread));
    return static_cast<int>(std::lround(kHighestStake * upset));
}

BestHand read_best_hand(Database::Rows row) {
    // No row leaves the defaults, whose zeros stand for no hand.
    if (!row.executeStep()) return {};
    return {.user_id = row.getColumn("user_id"),
            .points = row.getColumn("points"),
            .cards = row.getColumn("cards").getString(),
            .table_id = row.getColumn("table_id")};
}

std::string hand_fields(const BestHand& hand) {
    return tagged("tb_id", hand.table_id) + tagged("points", hand.points) +
           tagged("hand", hand.cards);
}

std::string record_fields(const Player& player) {
    return tagged("rating", player.rating) + tagged("wins", player.wins) +
           tagged("losses", player.losses) + tagged("trend", player.trend) +
           tagged("abandoned", player.abandoned);
}

}  // namespace

Statistics::Statistics(Database& database, const Players& players, Clock now)
    : database_(database), players_(players), now_(std::move(now)) {}

// Points pass only between people: one who plays robots could otherwise win at will.
void Statistics::record_result(const GameResult& result) {
    if (result.winner == 0) return;  // a tie is nobody's win and nobody's loss
    // `winner` counts seats from 1, the vector from 0.
    const int winner_id = result.seats.at(result.winner - 1).user_id;
    std::vector<int> losers;
    for (const GameResult::Seat& seat : result.seats) {
        if (seat.user_id != winner_id && players_.has_account(seat.user_id)) {
            losers.push_back(seat.user_id);
        }
    }
    // A robot's win costs nobody anything, and a person who beat only robots gains nothing.
    if (!players_.has_account(winner_id) || losers.empty()) return;
    // Read once, before any update, so that each loser is weighed against the same figure. A
    // winner at 1000 over people at 1000, 1000 and 1400 gains 10 + 10 + 18 = 38 in one step.
    const int winner_rating = rating_of(winner_id);
    auto change = database_.transaction();
    int winnings = 0;
    for (const int loser_id : losers) {
        const int lost = stake(winner_rating, rating_of(loser_id));
        add_outcome(loser_id, "lost", -lost);
        winnings += lost;
    }
    add_outcome(winner_id, "won", winnings);
    change.commit();
}

void Statistics::record_abandonment(int user_id) {
    // Walking out is never cheaper than losing.
    auto change = database_.transaction();
    // Nobody receives these points. The outcome also takes a place among the games of the trend,
    // as one not won.
    add_outcome(user_id, "abandoned", -kHighestStake);
    change.commit();
}

void Statistics::record_meld(const MeldShown& meld) {
    if (meld.points <= 0 || !players_.has_account(meld.user_id)) return;
    // A row already there gives way only to strictly more points, so a later equal meld leaves the
    // first with its time, which settles ties in `todays_best_hand`.
    database_.run(
        "INSERT INTO best_hands VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT DO UPDATE"
        " SET points = ?3, cards = ?4, table_id = ?5, time = ?6 WHERE points < ?3",
        meld.user_id, today(), meld.points, Common::Card_List_CSV(meld.cards),
        meld.double_deck ? kOpenDoubleDeckTable : kOpenSingleDeckTable, now_());
}

int Statistics::recently_abandoned(int user_id) const {
    return database_.number(
        "SELECT count(*) FROM outcomes WHERE user_id = ? AND kind = 'abandoned' AND time > ?",
        user_id, Time(now_() - kPenaltySpan));
}

BestHand Statistics::todays_best_hand() const {
    return read_best_hand(database_.query(
        "SELECT * FROM best_hands WHERE day = ? ORDER BY points DESC, time LIMIT 1", today()));
}

std::vector<Player> Statistics::top_rated() const {
    return read_players(database_.query(kTopRatedSql, kLeaders));
}

std::vector<Player> Statistics::top_trending() const {
    // A trend of -1 marks too few games, so the condition keeps newcomers out of this list.
    return read_players(database_.query(
        "SELECT * FROM users WHERE trend >= 0 ORDER BY trend DESC, rating DESC, id LIMIT ?",
        kLeaders));
}

// The caller must have an account: `value()` throws when `find` comes back empty.
std::string Statistics::get_user_stats(const Call& call) {
    return status_field(Status::Ok) + record_fields(players_.find(call.user_id).value()) +
           tagged("penalties", recently_abandoned(call.user_id));
}

std::string Statistics::get_best_hand(const Call& call) {
    // Looks over all days; the earliest wins a tie.
    const BestHand best = read_best_hand(database_.query(
        "SELECT * FROM best_hands WHERE user_id = ? ORDER BY points DESC, day LIMIT 1",
        call.user_id));
    return status_field(Status::Ok) + hand_fields(best);
}

std::string Statistics::get_leaders() const {
    return status_field(Status::Ok) + tagged("tbh", todays_best_block()) +
           tagged("top_rated", players_.list(top_rated())) +
           tagged("top_trend", players_.list(top_trending()));
}

void Statistics::add_outcome(int user_id, const char* kind, int rating_change) {
    if (!players_.has_account(user_id)) return;
    // This row goes in first because the trend below counts the wins among the latest 50 outcomes,
    // this one included. With 49 outcomes the trend is -1; with 50, of which 20 are won, it is 20.
    database_.run("INSERT INTO outcomes (user_id, kind, time) VALUES (?, ?, ?)", user_id, kind,
                  now_());
    // The app keeps a negative rating out of even the open tables.
    database_.run(
        "UPDATE users SET rating = max(0, rating + ?3), wins = wins + (?2 = 'won'),"
        " losses = losses + (?2 = 'lost'), abandoned = abandoned + (?2 = 'abandoned'),"
        " trend = (SELECT iif(count(*) < ?4, -1, sum(kind = 'won')) FROM"
        "  (SELECT kind FROM outcomes WHERE user_id = ?1 ORDER BY outcomes.id DESC LIMIT ?4))"
        " WHERE id = ?1",
        user_id, kind, rating_change, kTrendGames);
}

int Statistics::rating_of(int user_id) const {
    return players_.find(user_id).value_or(Player{}).rating;
}

int Statistics::today() const {
    // Rounds down to whole days: 90,000,000 ms since 1970 is day 1.
    return static_cast<int>(std::chrono::floor<std::chrono::days>(now_()).count());
}

std::string Statistics::todays_best_block() const {
    const BestHand best = todays_best_hand();
    const auto holder = players_.find(best.user_id);
    if (!holder) return "";
    return tagged("uid", holder->id) + tagged("aid", holder->avatar_id) +
           tagged("dname", holder->name) + record_fields(*holder) + hand_fields(best) +
           players_.online_fields(holder->id);
}

}  // namespace tresk::service
