/*
 * Lists the public tables and runs the queue that turns waiting strangers into games. enter_table
 * puts a user into queue_; a check-in then refreshes that user, works out the room they would
 * share and may open the game through Rooms. Games are formed only inside a check-in, and the
 * other members find the game id in their own Waiter when they next poll. Blocks and groupings are
 * cached, so whatever adds to or erases from queue_ must reset blocks_.
 */
#include "service/PublicTables.h"

#include <algorithm>

#include "service/Rooms.h"
#include "service/Social.h"
#include "service/Statistics.h"
#include "service/TableList.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;

constexpr Time kWaitForPeople = 30s;
// The app polls every 2 seconds and leaves without a word. A silent user is passed over, but
// remembered for a while in case it was only the network.
constexpr Time kPassedOverAfter = 5s;
constexpr Time kForgottenAfter = 5min;

constexpr int kStillWaiting = 1;
constexpr int kGameFormed = 2;

std::string table_record(const PublicTable& table, int waiting) {
    const HouseRules& rules = table.rules;
    return tagged("tid", table.id) + tagged("waiting", waiting) + tagged("desc", table.title) +
           tagged("min_rat", table.entry.min_rating) +
           tagged("rec_aband", table.entry.most_abandoned) +
           tagged("min_trend", table.entry.min_trend) + tagged("trump_mar", rules.trump_marriage) +
           tagged("b2w", rules.bidtowinOn) + tagged("min_trick", rules.min_trick_points) +
           tagged("min_bid", rules.min_bid) + tagged("bid_inc", rules.bid_increment) +
           tagged("p2w", rules.points_to_win) + tagged("ww", rules.which_winner) +
           tagged("mth", rules.must_throw_higher);
}

bool get_along(int one, int other, const Social::Blocks& blocks) {
    return one != other && !blocks.contains({one, other}) && !blocks.contains({other, one});
}

// Each takes the first room in which everybody gets along with them, in the order of arrival: so
// nobody sees a person whom they cannot play with, a newcomer moves nobody, and each waits no
// longer than if there were no blocks.
PublicTables::WaitingRooms group(const std::vector<int>& waiting, const Social::Blocks& blocks) {
    PublicTables::WaitingRooms rooms;
    for (const int user_id : waiting) {
        const auto fits = [&](const std::vector<int>& room) {
            return room.size() < kSeatCount && std::ranges::all_of(room, [&](int other) {
                       return get_along(user_id, other, blocks);
                   });
        };
        // With arrivals 1, 2, 3, 4 and a block between 1 and 2, 1 opens a room, 2 opens a second,
        // and 3 and 4 join the first: {1, 3, 4} and {2}.
        const auto room = std::ranges::find_if(rooms, fits);
        if (room == rooms.end()) {
            rooms.push_back({user_id});
        } else {
            room->push_back(user_id);
        }
    }
    return rooms;
}

}  // namespace

PublicTables::PublicTables(const Players& players, const Social& social,
                           const Statistics& statistics, Rooms& rooms, Clock now)
    : players_(players),
      social_(social),
      statistics_(statistics),
      rooms_(rooms),
      now_(std::move(now)) {}

std::string PublicTables::get_select_table(const Call& call) {
    std::string records;
    for (const PublicTable& table : kPublicTables) {
        add_record(records, table_record(table, std::ssize(waiting_at(table))));
    }
    const Player user = players_.find(call.user_id).value();
    return status_field(Status::Ok) + tagged("rating", user.rating) +
           tagged("ra", statistics_.recently_abandoned(user.id)) + tagged("trend", user.trend) +
           records;
}

std::string PublicTables::enter_table(const Call& call) {
    const auto table = std::ranges::find(kPublicTables, call.number("tb_id"), &PublicTable::id);
    if (table == kPublicTables.end() || !admits(*table, call.user_id)) {
        return status_field(Status::Refused);
    }
    // Leaving first keeps one Waiter per user, which the lookup in waiting_check_in relies on. It
    // comes after the refusals, so a refused user keeps the place they had.
    leave(call.user_id);
    rooms_.leave(call.user_id);
    // leave() resets this only when it erased somebody, but a newcomer was not among the ids last
    // read either.
    blocks_.reset();
    queue_.push_back(
        {.user_id = call.user_id, .table = &*table, .since = now_(), .last_seen = now_()});
    return status_field(Status::Ok);
}

std::string PublicTables::waiting_check_in(const Call& call) {
    const auto waiter = std::ranges::find(queue_, call.user_id, &Waiter::user_id);
    if (waiter == queue_.end() || waiter->table->id != call.number("t")) {
        return status_field(Status::Refused, "e");
    }
    // Must come before room_of: after more than 5 seconds of silence, waiting_at would pass over
    // the very user who is asking.
    waiter->last_seen = now_();
    if (waiter->game_id && !rooms_.position(waiter->game_id, call.user_id)) {
        waiter->game_id = 0;  // came too late for that game
        // Only the wait for company starts over; the Waiter keeps its place in queue_ and so its
        // turn in the grouping.
        waiter->since = now_();
    }
    std::vector<int> room;
    if (!waiter->game_id) {
        room = room_of(*waiter);
        // Takes a copy of `room`, whose order the list below still needs. When it forms a game it
        // also sets this waiter's game_id, through queue_, and the next test reads that.
        try_to_form_game(*waiter, room);
    }
    if (waiter->game_id) {
        return status_field(Status::Ok, "e") + tagged("s", kGameFormed) +
               tagged("game_id", waiter->game_id) +
               tagged("pos", rooms_.position(waiter->game_id, call.user_id));
    }
    std::string records;
    for (const int user_id : room) {
        add_record(records, player_record(players_.find(user_id).value()) + tagged("p", 0));
    }
    return status_field(Status::Ok, "e") + tagged("s", kStillWaiting) + tagged("ps", records);
}

void PublicTables::leave(int user_id) {
    if (std::erase_if(queue_, [&](const Waiter& waiter) { return waiter.user_id == user_id; })) {
        blocks_.reset();
    }
}

void PublicTables::expire() {
    const Time oldest = now_() - kForgottenAfter;
    if (std::erase_if(queue_, [&](const Waiter& waiter) { return waiter.last_seen < oldest; })) {
        blocks_.reset();
    }
}

bool PublicTables::admits(const PublicTable& table, int user_id) const {
    const Player user = players_.find(user_id).value();
    // A min_trend of 0 demands nothing. It needs its own test because a trend of -1, before 50
    // games, would fail `>= 0`.
    return user.rating >= table.entry.min_rating &&
           statistics_.recently_abandoned(user_id) <= table.entry.most_abandoned &&
           (table.entry.min_trend == 0 || user.trend >= table.entry.min_trend);
}

std::vector<int> PublicTables::waiting_at(const PublicTable& table) const {
    const Time oldest = now_() - kPassedOverAfter;
    std::vector<int> user_ids;
    for (const Waiter& waiter : queue_) {
        // With polls 2 seconds apart, one lost poll leaves a gap of 4 seconds, within the 5; two
        // make 6, and the user is left out until they poll again. Tables are compared by address,
        // since enter_table stores a pointer into kPublicTables.
        if (waiter.table == &table && !waiter.game_id && waiter.last_seen >= oldest) {
            user_ids.push_back(waiter.user_id);
        }
    }
    return user_ids;
}

const Social::Blocks& PublicTables::blocks() {
    // Not a query per pair, which took 69 ms among 60 who block each other.
    if (!blocks_ || blocks_read_at_ != social_.block_changes()) {
        std::vector<int> user_ids;
        for (const Waiter& waiter : queue_) user_ids.push_back(waiter.user_id);
        blocks_ = social_.blocks_among(user_ids);
        blocks_read_at_ = social_.block_changes();
        // Tells rooms_at that the blocks were read anew. The first reading makes it 1, so a new
        // Grouping, which holds 0, never passes for a current one.
        ++blocks_reads_;
    }
    return *blocks_;
}

const PublicTables::WaitingRooms& PublicTables::rooms_at(const PublicTable& table) {
    std::vector<int> waiting = waiting_at(table);
    const Social::Blocks& known = blocks();
    Grouping& grouping = groupings_[table.id];
    // The same people with the same blocks make the same rooms, and working them out anew among
    // 60 who block each other costs four check-ins among three.
    if (grouping.waiting != waiting || grouping.blocks_read != blocks_reads_) {
        // Braced initializers are evaluated in order, so group() reads `waiting` before it is
        // moved from.
        grouping = {.rooms = group(waiting, known),
                    .waiting = std::move(waiting),
                    .blocks_read = blocks_reads_};
    }
    return grouping.rooms;
}

std::vector<int> PublicTables::room_of(const Waiter& waiter) {
    for (const std::vector<int>& room : rooms_at(*waiter.table)) {
        if (std::ranges::count(room, waiter.user_id)) return room;
    }
    return {waiter.user_id};
}

void PublicTables::try_to_form_game(const Waiter& waiter, std::vector<int> party) {
    // The user who is asking becomes the host: the only one who is surely still there.
    std::ranges::stable_partition(party, [&](int user_id) { return user_id == waiter.user_id; });
    // Three start at once. Two go on waiting while the asker has waited 12 seconds, say; from 30
    // seconds on they start, and open_public gives the third seat to a robot.
    if (party.size() < kSeatCount && now_() - waiter.since < kWaitForPeople) return;
    const int game_id = rooms_.open_public(waiter.table->rules, party);
    // A set game_id takes the members out of waiting_at, so nobody is grouped for a second game.
    for (Waiter& member : queue_) {
        if (std::ranges::count(party, member.user_id)) member.game_id = game_id;
    }
}

}  // namespace tresk::service
