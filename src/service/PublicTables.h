#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "service/Call.h"
#include "service/Social.h"
#include "service/Time.h"

namespace tresk::service {

class Players;
class Rooms;
class Statistics;
struct PublicTable;

// The table list, and the queue in which strangers wait for a game.
class PublicTables {
  public:
    // Each of up to three users who all get along.
    using WaitingRooms = std::vector<std::vector<int>>;

    PublicTables(const Players& players, const Social& social, const Statistics& statistics,
                 Rooms& rooms, Clock now);

    std::string get_select_table(const Call& call);
    std::string enter_table(const Call& call);
    std::string waiting_check_in(const Call& call);

    void leave(int user_id);
    void expire();

  private:
    struct Waiter {
        int user_id = 0;
        const PublicTable* table = nullptr;
        Time since;
        Time last_seen;
        int game_id = 0;  // once a game has been formed
    };

    struct Grouping {
        WaitingRooms rooms;
        std::vector<int> waiting;  // of whom they were made
        long blocks_read = 0;      // with which reading of the blocks
    };

    bool admits(const PublicTable& table, int user_id) const;
    // Those who still poll and have no game yet, longest waiting first.
    std::vector<int> waiting_at(const PublicTable& table) const;
    // Among everybody in the queue. Read again only once the queue or a block has changed.
    const Social::Blocks& blocks();
    // The waiting users of a table in rooms, worked out again only when they or the blocks change.
    const WaitingRooms& rooms_at(const PublicTable& table);
    // In the order of arrival.
    std::vector<int> room_of(const Waiter& waiter);
    // `party` is the waiter's room.
    void try_to_form_game(const Waiter& waiter, std::vector<int> party);

    const Players& players_;
    const Social& social_;
    const Statistics& statistics_;
    Rooms& rooms_;
    Clock now_;
    std::vector<Waiter> queue_;
    std::optional<Social::Blocks> blocks_;  // none once the queue has changed
    long blocks_read_at_ = 0;               // the social count of block changes then
    long blocks_reads_ = 0;
    std::unordered_map<int, Grouping> groupings_;  // by table id
};

}  // namespace tresk::service
