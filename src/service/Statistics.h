#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/Call.h"
#include "service/Players.h"

namespace tresk::service {

struct GameResult;
struct MeldShown;

// The top rated, with their number as ?1. It reads the index of those who have played, so among a
// million accounts it reads no more rows than among a thousand.
inline constexpr const char* kTopRatedSql =
    "SELECT * FROM users WHERE wins + losses > 0 ORDER BY rating DESC, id LIMIT ?1";

struct BestHand {
    int user_id = 0;
    int points = 0;
    std::string cards;
    int table_id = 0;  // tells the app which deck the card ids belong to; 0: no hand
};

// Ratings, records, best hands and leaders. Days are UTC days.
class Statistics {
  public:
    Statistics(Database& database, const Players& players, Clock now);

    // Each is one transaction. Robots and deleted accounts are passed over.
    void record_result(const GameResult& result);
    void record_abandonment(int user_id);
    void record_meld(const MeldShown& meld);

    int recently_abandoned(int user_id) const;
    // The UTC day, counted from 1970.
    int today() const;
    BestHand todays_best_hand() const;
    std::vector<Player> top_rated() const;
    std::vector<Player> top_trending() const;

    std::string get_user_stats(const Call& call);
    std::string get_best_hand(const Call& call);
    std::string get_leaders() const;

  private:
    void add_outcome(int user_id, const char* kind, int rating_change);
    int rating_of(int user_id) const;
    std::string todays_best_block() const;

    Database& database_;
    const Players& players_;
    Clock now_;
};

}  // namespace tresk::service
