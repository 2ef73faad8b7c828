/*
 * Turns a table into tagged text, one field per line, and turns such text back into a table if the
 * whole of it makes sense. saved_game_text writes; read_saved_game reads, passing one Reader
 * through read_log and read_table so that failures gather in a single flag, tested at the end
 * along with the card counts and the stage of the hand. A shorter form holds just the two
 * opponents' names and stands for a new game. The order of the fields matters at both ends of the
 * text, because the checks for damage look there.
 */
#include "offline/SavedGame.h"

#include <algorithm>
#include <array>

#include "core/Common.h"
#include "core/Roster.h"

namespace tresk {
namespace {

using Common::tagged;

// Indexed by seat - 1, so seat_tag(2, "hand") gives "opponent1hand". The at() throws for a seat
// out of range.
constexpr std::array<std::string_view, kSeatCount> kSeatTags{"player", "opponent1", "opponent2"};
// The log is the last field written, so a text that was cut short does not end this way.
constexpr std::string_view kEnding = "</gamelog>\n";
constexpr int kLargestNumber = 1'000'000;
constexpr int kMostTrickPoints = 50;

std::string seat_tag(int seat, std::string_view field) {
    return std::string(kSeatTags.at(seat - 1)).append(field);
}

// Nothing in the text is escaped, so what could open a field or end a record gets a look-alike.
std::string harmless(std::string_view text) {
    std::string result;
    for (const char byte : text) {
        switch (byte) {
            case '<':
                result += "‹";
                break;
            case '>':
                result += "›";
                break;
            case '|':
                result += "¦";
                break;
            default:
                // Control characters, line breaks included, become spaces. The cast matters where
                // char is signed: bytes from 0x80 up would be negative, count as less than a space
                // and be lost, which would break UTF-8 names.
                result += static_cast<unsigned char>(byte) < ' ' ? ' ' : byte;
        }
    }
    return result;
}

// Cleaned on reading too, because the name may go straight into a new text through
// opponents_only_text.
std::string saved_name(std::string_view text, int seat) {
    return harmless(Common::get_xml_data(text, seat_tag(seat, "")));
}

// Entries are joined by '|', where read_log splits them again. That holds because harmless
// replaces any '|' inside the text of an entry. An empty log gives an empty field.
std::string log_text(const std::vector<GameLogClass>& log) {
    std::string text;
    for (const GameLogClass& entry : log) {
        if (!text.empty()) text += '|';
        text.append("<pos>").append(std::to_string(entry.user_id)).append("</pos>");
        text.append("<log_text>").append(harmless(entry.log_text)).append("</log_text>");
        text.append("<cards>").append(Common::Card_List_CSV(entry.cards)).append("</cards>\n");
        text.append("<log_trump>").append(Common::suit_name(entry.trump)).append("</log_trump>");
    }
    return text;
}

// Reads fields, and remembers whether any was missing or out of range.
class Reader {
  public:
    // The rules choose the deck, so cards are looked up in, and counted against, the deck in use.
    explicit Reader(const HouseRules& rules) : deck_(full_deck(rules.double_deck)) {}

    std::string_view field(std::string_view text, std::string_view tag) {
        const auto value = Common::find_field(text, tag);
        // A missing field clears the flag and reads as empty text, so callers can read on without
        // testing each field.
        require(value.has_value());
        return value.value_or("");
    }
    // Both bounds are allowed. Text that is no number gives low, but a number out of range comes
    // back unchanged: with low 1, "0" returns 0 and clears the flag. Results must not be used
    // before sound() has been asked.
    int number(std::string_view text, std::string_view tag, int low, int high) {
        const auto value = Common::parse_int(field(text, tag));
        require(value && *value >= low && *value <= high);
        return value.value_or(low);
    }
    // For the fields that older texts lack.
    int optional_number(std::string_view text, std::string_view tag, int high) {
        // Absence gives 0 and is no failure; a field that is present must still lie in 0 to high.
        return Common::find_field(text, tag) ? number(text, tag, 0, high) : 0;
    }
    CardList cards(std::string_view text, std::string_view tag) {
        auto read = Common::Card_List_From_CSV(field(text, tag), deck_);
        require(read.valid && read.cards.size() <= deck_.size());
        return std::move(read.cards);
    }
    Trump suit(std::string_view text, std::string_view tag) {
        const std::string_view name = field(text, tag);
        const Trump suit = Common::suit_from_name(name);
        // An empty name means that no trump is named yet. An unknown name fails, and a missing
        // field has already failed in field().
        require(suit || name.empty());
        return suit;
    }
    bool sound() const { return sound_; }

  private:
    // Once false, the flag stays false; a later good field cannot restore it.
    void require(bool condition) { sound_ = sound_ && condition; }

    CardList deck_;
    bool sound_ = true;
};

void read_table(Reader& read, std::string_view text, TableState& table) {
    // 0 stands for nobody here and in trick_starter, while turn must name a seat. can_go_on later
    // decides at which checkpoints 0 will do.
    table.high_bidder = read.number(text, "high_bidder", 0, kSeatCount);
    table.current_bid = read.number(text, "current_bid", 0, kLargestNumber);
    table.turn = read.number(text, "turn", 1, kSeatCount);
    table.trump = read.suit(text, "trump");
    table.trick_starter = read.number(text, "trick_starter", 0, kSeatCount);
    table.widow = read.cards(text, "widow");
    table.cardsinplay = read.cards(text, "cardsinplay");
    table.deal_turn = read.optional_number(text, "deal_turn", kSeatCount);
    table.discardpoints = read.optional_number(text, "discardpoints", table.rules.widow_size());
    // The text has no field for the Deck, so what the passed table held there is dropped.
    table.Deck.clear();
    for (const int number : kSeats) {
        Seat& seat = table.seat(number);
        seat.melds.points = read.number(text, seat_tag(number, "meldpoints"), 0, kLargestNumber);
        seat.trickpoints = read.number(text, seat_tag(number, "trickpoints"), 0, kMostTrickPoints);
        seat.score = read.number(text, seat_tag(number, "score"), -kLargestNumber, kLargestNumber);
        seat.hand = read.cards(text, seat_tag(number, "hand"));
        seat.player_bid = read.optional_number(text, seat_tag(number, "bid"), 1) == 1;
    }
}

std::vector<GameLogClass> read_log(Reader& read, std::string_view text) {
    std::vector<GameLogClass> log;
    for (const std::string_view entry : Common::split(read.field(text, "gamelog"), '|')) {
        log.push_back({.user_id = read.number(entry, "pos", 1, kSeatCount),
                       .log_text = std::string(read.field(entry, "log_text")),
                       .cards = read.cards(entry, "cards"),
                       .trump = read.suit(entry, "log_trump")});
    }
    return log;
}

// Dropping the duplicates shortens the list exactly when there were some.
bool is_without_repeats(const CardList& cards) {
    return Common::removeDuplicates(cards).size() == cards.size();
}

// The counts also tell the cards of one deck from those of the other, whose ids overlap.
bool cards_fit(const SavedGame& game) {
    const TableState& table = game.table;
    // Seat 1 sets the size that the other hands must match, since checkpoints fall between tricks,
    // when each seat has played equally often.
    const auto held = std::ssize(table.seat(1).hand);
    CardList shown = table.widow;
    for (const Seat& seat : table.seats) {
        if (std::ssize(seat.hand) != held) return false;
        shown.insert(shown.end(), seat.hand.begin(), seat.hand.end());
    }
    // Between hands nobody may hold a card and the widow must be empty; cardsinplay is not looked
    // at.
    if (game.game_state == kAfterHand) return shown.empty();

    const auto in_play = [&](PlayingCard card) {
        return Common::contains(table.cardsinplay, card);
    };
    const int full = table.rules.hand_size();
    const int widow = table.rules.widow_size();
    // Hands may be partly played at a trick start but must be full before it. From kAfterBurying
    // on the widow is empty, yet cardsinplay still counts that many cards beyond the hands: with
    // three hands of 5 and a widow size of 3 it must hold 3 * 5 + 3 = 18. Hands and widow together
    // must be distinct cards, each found in cardsinplay.
    return (game.game_state == kTrickStart ? held >= 1 && held <= full : held == full) &&
           std::ssize(table.widow) == (game.game_state < kAfterBurying ? widow : 0) &&
           std::ssize(table.cardsinplay) == kSeatCount * held + widow &&
           is_without_repeats(shown) && is_without_repeats(table.cardsinplay) &&
           std::ranges::all_of(shown, in_play);
}

// Asks for what maingame::resume needs at each checkpoint, such as a bidder to show after the
// bidding, or a starter and a trump for a trick.
bool can_go_on(const SavedGame& game) {
    const TableState& table = game.table;
    switch (game.game_state) {
        case kAfterDeal:
            return !table.trump;
        case kAfterBidding:
            return is_seat(table.high_bidder) && !table.trump;
        // Only the user buries before naming trump.
        case kAfterBurying:
            return is_seat(table.high_bidder) && (table.trump || table.high_bidder == kUserSeat);
        case kTrickStart:
            return is_seat(table.high_bidder) && is_seat(table.trick_starter) && table.trump;
        default:
            return true;
    }
}

}  // namespace

std::string opponents_only_text(std::string_view opponent1, std::string_view opponent2) {
    return tagged("opponent1", opponent1) + "\n" + tagged("opponent2", opponent2) + "\n";
}

// The fallback gives the caller a name to show even when the text is empty, as before a first
// game.
std::string saved_opponent(std::string_view text, int seat) {
    const std::string name = saved_name(text, seat);
    return name.empty() ? "Vazu" : name;
}

std::string opponents_after_damage(std::string_view damaged, Random& random) {
    std::array<std::string, 2> names{saved_name(damaged, 2), saved_name(damaged, 3)};
    for (std::string& name : names) {
        if (!name.empty()) continue;
        std::vector<std::string_view> others;
        for (const RosterEntry& entry : kRoster) {
            // Names is searched afresh for each gap, so a second draw leaves out the name just
            // drawn as well as any name that was kept. The roster must hold a name beyond those in
            // use, or at() would throw.
            if (std::ranges::find(names, entry.name) == names.end()) others.push_back(entry.name);
        }
        name = others.at(random.range(0, static_cast<int>(others.size())));
    }
    return opponents_only_text(names[0], names[1]);
}

std::string saved_game_text(int game_state, const TableState& table,
                            const std::vector<GameLogClass>& log) {
    std::string text;
    const auto line = [&](std::string_view tag, const auto& value) {
        text += tagged(tag, value) + "\n";
    };
    const auto seat_lines = [&](std::string_view field, auto value_of) {
        for (const int seat : kSeats) line(seat_tag(seat, field), value_of(table.seat(seat)));
    };
    // Keep this field first and gamelog last: holds_checkpoint and kEnding rely on them.
    line("game_state", game_state);
    text += opponents_only_text(table.seat(2).name(), table.seat(3).name());
    line("high_bidder", table.high_bidder);
    line("current_bid", table.current_bid);
    line("turn", table.turn);
    line("trump", Common::suit_name(table.trump));
    line("trick_starter", table.trick_starter);
    seat_lines("meldpoints", [](const Seat& seat) { return seat.melds.points; });
    seat_lines("trickpoints", [](const Seat& seat) { return seat.trickpoints; });
    seat_lines("score", [](const Seat& seat) { return seat.score; });
    seat_lines("hand", [](const Seat& seat) { return Common::Card_List_CSV(seat.hand); });
    line("widow", Common::Card_List_CSV(table.widow));
    line("cardsinplay", Common::Card_List_CSV(table.cardsinplay));
    line("deal_turn", table.deal_turn);
    line("discardpoints", table.discardpoints);
    seat_lines("bid", [](const Seat& seat) { return seat.player_bid ? 1 : 0; });
    line("gamelog", log_text(log));
    return text;
}

// Finding either end is enough, so a checkpoint that lost its beginning or its end still counts as
// one, and load_game treats it as damaged rather than as a plain new game.
bool holds_checkpoint(std::string_view text) {
    return text.find("<game") != std::string_view::npos;  // the first field or the last
}

std::optional<SavedGame> read_saved_game(std::string_view text, TableState table) {
    // The rules are taken here, before the table is moved into game below; after that, game.table
    // is the one to use.
    Reader read(table.rules);
    SavedGame game{read.number(text, "game_state", kAfterDeal, kAfterHand), std::move(table),
                   read_log(read, text)};
    read_table(read, text, game.table);
    // The flag is tested after all fields are read and before the card and stage checks, which
    // therefore see values in range.
    if (!text.ends_with(kEnding) || !read.sound() || !cards_fit(game) || !can_go_on(game))
        return std::nullopt;
    // Before the first bid, turn is still the dealer's seat. It fills deal_turn, which reads as 0
    // when the field is absent and from which next_hand passes on the deal.
    if (game.game_state == kAfterDeal) game.table.deal_turn = game.table.turn;
    return game;
}

}  // namespace tresk
