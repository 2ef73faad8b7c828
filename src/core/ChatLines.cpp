/*
 * Picks the four remarks open to the user after a scored hand, and lists every remark that can be
 * offered at all. The table state is reduced to one outcome, which indexes a table of reactions;
 * whether the user was the high bidder then selects its own or other half. A last line left blank
 * there is filled in from the bidder's seat or the trump. The complete list is gathered from the
 * same constants, so a phrase added to an existing table is accepted by the lookup without further
 * work.
 */
#include "core/ChatLines.h"

#include <algorithm>

namespace tresk {
namespace {

// The numeric value is the index into `kReactions`, so adding, removing or moving an entry needs
// the same change to the rows there.
enum class Outcome {
    EveryPoint,
    ManyTricks,
    JustMade,
    BigMeld,
    BigScore,
    Made,
    GivenUp,
    NearMiss,
    Missed,
    FarMiss,
};

struct Reaction {
    ChatLines own_bid;
    ChatLines others_bid;
};

// In the order of `Outcome`. An empty line is chosen by `last_line`.
constexpr std::array kReactions{
    Reaction{{"Sweet!", "I'll take it", "Thank You!", ""},
             {"Nice Hand!", "Congratulations", "Well done", "You got lucky..."}},
    Reaction{{"Cheers!", "My lucky day", "Easy pickins", "Not too shabby"},
             {"Well done", "Good hand", "Nice Move", "Congratulations"}},
    Reaction{{"Phew...", "That was close", "I got lucky", "Just made it..."},
             {"Lucky break...", "I don't believe it", "Well done", "Nice Move"}},
    Reaction{{"Woo Hoo!", "Thank You!", "Jackpot", "Got Lucky"},
             {"Congratulations", "You got lucky", "Seriously?", ""}},
    Reaction{{"I'll take it", "Not too shabby", "Easy Money", "Thanks!"},
             {"Nice hand", "Congratulations", "You got lucky", "Well done"}},
    Reaction{{"Cheers!", "Good Hand", "Thanks!", "Got Lucky"},
             {"Good hand", "Nice job", "Why did I pass?", "You got lucky"}},
    Reaction{{"Rats!", "Should have passed", "Bad luck", "#$%@!"},
             {"Ouch, that hurts", "Sorry", "That's too bad", "Tough break"}},
    Reaction{{"So close...", "Wish I passed", "Ouch, that hurts", "#$%@!"},
             {"So close", "That's too bad", "Bad luck", "Nice try"}},
    Reaction{{"Shoot!", "That stinks", "You got me", "Should have passed"},
             {"Nice try", "Not this time", "Sorry", "That hurts"}},
    Reaction{{"Not my finest", "Oh well...", "Should have passed", "I wasn't thinking"},
             {"Ouch, that hurts", "Not even close", "Why did I pass?", ""}},
};

// In the order of `Suit`.
constexpr ChatLines kTrumpBoasts{"Aces in Spades", "Whole Heart-ily...", "Acorns all the way",
                                 "Diamonds are forever"};

// The last line about another seat's bid, when it depends on which seat bid.
struct SeatLines {
    std::string_view seat_two;
    std::string_view seat_three;
};

constexpr SeatLines kBigMeldRemarks{"Nice hand", "What the #$%@!"};
constexpr SeatLines kFarMissRemarks{"Better luck soon", "Tough break"};

// The least that is worth a remark.
struct Feats {
    int tricks;
    int meld;
    int total;
};

// These are inclusive: in a single deck, 21 trick points, 31 meld points or a total of 41 are
// enough.
constexpr Feats kSingleDeckFeats{21, 31, 41};
constexpr Feats kDoubleDeckFeats{41, 61, 81};
constexpr int kSingleDeckPoints = 25;
constexpr int kWideMargin = 21;
constexpr int kNearMiss = 3;
constexpr int kFarMiss = 11;

// The order of the tests ranks the outcomes, since several can hold at once. In a single deck with
// a bid of 30, meld 12 and tricks 18 give a margin of 0 and so `JustMade`; meld 9 and tricks 21
// have the same margin but stop earlier, at `ManyTricks`.
Outcome outcome_of(const TableState& table) {
    const int meld = table.bidder().melds.points;
    const int tricks = table.bidder().trickpoints;
    const int margin = meld + tricks - table.current_bid;
    // A hand can cover its bid and still fail for too few trick points. Its margin is then zero or
    // more, so unless it was surrendered it counts as `NearMiss`.
    if (margin < 0 || tricks < table.rules.min_trick_points) {
        if (table.surrendered) return Outcome::GivenUp;
        if (-margin <= kNearMiss) return Outcome::NearMiss;
        // A shortfall of 1 to 3 was taken above; 4 to 10 is `Missed` and 11 or more is `FarMiss`.
        return -margin < kFarMiss ? Outcome::Missed : Outcome::FarMiss;
    }
    const Feats& feats = table.rules.double_deck ? kDoubleDeckFeats : kSingleDeckFeats;
    // Must come before the `ManyTricks` test, which 25 points would also pass.
    if (!table.rules.double_deck && tricks == kSingleDeckPoints) return Outcome::EveryPoint;
    if (tricks >= feats.tricks) return Outcome::ManyTricks;
    if (margin == 0) return Outcome::JustMade;
    if (meld >= feats.meld) return Outcome::BigMeld;
    if (meld + tricks >= feats.total || margin >= kWideMargin) return Outcome::BigScore;
    return Outcome::Made;
}

// Needed where a reaction ends in a blank: the user's own `EveryPoint`, which gets the trump
// boast, and another seat's `BigMeld` or `FarMiss`, which depend on who bid. A blank added to some
// other outcome would also get the trump boast.
std::string_view last_line(const TableState& table, Outcome outcome) {
    const bool seat_two = table.high_bidder == next_turn(kUserSeat);
    const auto by_seat = [&](const SeatLines& lines) {
        return seat_two ? lines.seat_two : lines.seat_three;
    };
    if (outcome == Outcome::BigMeld) return by_seat(kBigMeldRemarks);
    if (outcome == Outcome::FarMiss) return by_seat(kFarMissRemarks);
    return kTrumpBoasts[index_of(table.trump.value_or(Suit::Spades))];
}

std::vector<std::string_view> gathered_lines() {
    std::vector<std::string_view> lines(kTrumpBoasts.begin(), kTrumpBoasts.end());
    for (const Reaction& reaction : kReactions) {
        lines.insert(lines.end(), reaction.own_bid.begin(), reaction.own_bid.end());
        lines.insert(lines.end(), reaction.others_bid.begin(), reaction.others_bid.end());
    }
    for (const SeatLines& remarks : {kBigMeldRemarks, kFarMissRemarks}) {
        lines.push_back(remarks.seat_two);
        lines.push_back(remarks.seat_three);
    }
    // Blanks only mark where `last_line` steps in; they are not remarks, so they must not be
    // accepted by `is_chat_line`.
    std::erase(lines, "");
    std::ranges::sort(lines);
    // `unique` drops only neighbouring repeats, such as the many "Congratulations", so the sort
    // has to come first. `is_chat_line` needs the sorted order too.
    lines.erase(std::ranges::unique(lines).begin(), lines.end());
    return lines;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid for
// callers.
const std::vector<std::string_view>& every_chat_line() {
    static const std::vector<std::string_view> lines = gathered_lines();
    return lines;
}

bool is_chat_line(std::string_view text) {
    return std::ranges::binary_search(every_chat_line(), text);
}

ChatLines chat_lines(const TableState& table) {
    const Outcome outcome = outcome_of(table);
    const Reaction& reaction = kReactions[static_cast<int>(outcome)];
    ChatLines lines = table.high_bidder == kUserSeat ? reaction.own_bid : reaction.others_bid;
    // `lines` is a copy, so filling it leaves the constant table alone. Only the last place is
    // looked at; a blank anywhere else would reach the user.
    if (lines.back().empty()) lines.back() = last_line(table, outcome);
    return lines;
}

}  // namespace tresk
