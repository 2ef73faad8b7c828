/*
 * Plays seeded offline games through the app in simulated time and checks them on the way.
 * simulate_offline() runs one OfflineGame per seed, whose play() lets the world run until watch()
 * sees a prompt or finds that the user has left, then answers, interrupts or resumes the game. At
 * each new deal watch() has the hand played once without the table, and later compares the scores
 * of the two. A failed check throws, which ends that game but not the run.
 */
#include "sim/OfflineSim.h"

#include <algorithm>
#include <bitset>
#include <chrono>
#include <ostream>
#include <stdexcept>

#include "core/Common.h"
#include "core/PrefKeys.h"
#include "core/Roster.h"
#include "core/TrickRules.h"
#include "offline/maingame.h"
#include "sim/ReferenceHand.h"
#include "sim/TapPlayer.h"

namespace tresk {
namespace {

constexpr Micros kLongestHand = 3600 * kSecond;
constexpr int kMostHands = 1000;
constexpr double kLongestWaitForPrompt = 600;  // two big hands can outbid each other for minutes

void require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

struct Totals {
    int hands = 0;
    int compared = 0;
    int interruptions = 0;
};

class OfflineGame {
  public:
    // The seed drives the draws and the moves, its complement the app. Only the sum of seed and
    // number counts: number 3 from seed 10 plays the same game as number 0 from seed 13, so a
    // reported seed can be replayed alone.
    OfflineGame(const OfflineSimOptions& options, int number, Totals& totals)
        : options_(options),
          totals_(totals),
          random_(options.seed + number),
          moves_(options.seed + number),
          app_(world_, ~(options.seed + number)) {
        // Comes before set_up(), since it replaces the preferences with an empty set and would
        // drop what was stored.
        if (options.checkpoints) record_checkpoints(number);
    }

    void play() {
        set_up();
        while (view().state != kGameOver) {
            // One turn in twelve is cut short after less than three seconds, so that an
            // interruption can also fall between two prompts. Only a full wait without a prompt is
            // a stall.
            const bool interrupted = options_.interrupt && random_.range(0, 12) == 0;
            const double patience =
                interrupted ? random_.range(0, 3000) / 1000.0 : kLongestWaitForPrompt;
            const bool asked = world_.run_until([&] { return watch(); }, patience);
            require(asked || interrupted, "the table has stalled");
            require(world_.now() - hand_began_ < kLongestHand && hands_ < kMostHands,
                    "the game does not get on");
            // The wait also ends when the user has left the table, and view() must not be called
            // then. The controller is looked up anew each time because an interruption or an
            // answer can leave the table too; resume() has to bring it back before the loop reads
            // the state.
            if (app_.controller<maingame>() && view().state == kGameOver) break;
            if (app_.controller<maingame>()) interrupted ? interrupt() : answer();
            if (!app_.controller<maingame>()) resume();
        }
        require(!app_.device.prefs.has(pref::kDamagedGame), "a saved game was taken for damaged");
        require(!app_.device.prefs.has(pref::kCurrentGame), "a finished game is still saved");
    }

  private:
    TableView& view() { return app_.controller<maingame>()->view(); }

    void record_checkpoints(int number) {
        app_.device.prefs =
            Preferences({}, [this, number, last = std::string()](const auto&) mutable {
                const Preferences& prefs = app_.device.prefs;
                const std::string text = prefs.get_string(pref::kCurrentGame);
                // Only a text that holds a checkpoint is remembered, so the same checkpoint is not
                // written twice in a row, even if texts without one come between.
                if (!holds_checkpoint(text) || text == std::exchange(last, text)) return;
                *options_.checkpoints << "--- game=" << number + 1;
                for (const auto key :
                     {pref::kDoubleDeck, pref::kMinBid, pref::kBidIncrement, pref::kPointsToWin,
                      pref::kMustThrowHigher, pref::kMinTrickPoints, pref::kTrumpMarriage,
                      pref::kWhichWinner, pref::kBidToWinOn}) {
                    *options_.checkpoints << ' ' << key << '=' << prefs.get_int(key);
                }
                *options_.checkpoints << '\n' << text;
            });
    }

    void set_up() {
        Preferences& prefs = app_.device.prefs;
        set_defaults(prefs);
        store_house_rules(prefs, draw_house_rules(random_));
        prefs.set_int(pref::kCardSpeed, random_.range(0, 101));
        prefs.set_int(pref::kPromptPlayerName, 1);
        app_.resize(draw_window(random_));
        app_.launch();
        const int count = std::ssize(kRoster);
        const int first = random_.range(0, count);
        // An offset from 1 to count - 1 keeps the two opponents different: in a roster of five, 3
        // and an offset of 4 give 2.
        const int second = (first + random_.range(1, count)) % count;
        for (const std::string_view target : {std::string_view("New Game"),
                                              {"Computer"},
                                              kRoster.at(first).name,
                                              kRoster.at(second).name,
                                              {"Continue"}}) {
            app_.tap(target);
        }
    }

    // Also serves as an interruption in the middle of a hand. expected_ lives here and not in the
    // app, so the hand is still compared after the restart.
    void resume() {
        app_.launch();
        app_.tap("Resume");
    }

    void answer() {
        if (prompt_of(view()) == Prompt::Card) check_shown_cards();
        if (answer_prompt(app_, view(), moves_)) return;
        require(options_.interrupt, "what the table asks for cannot be tapped");
        app_.back();
    }

    void interrupt() {
        ++totals_.interruptions;
        switch (random_.range(0, 6)) {
            case 0:
                return resume();
            case 1:
                return app_.resize(draw_window(random_));
            case 2:
                if (const Node* undo = app_.find("undoButton")) app_.try_tap(*undo);
                return;
            default:
                return tap_anywhere();
        }
    }

    // A tap that makes a move leaves the hand with nothing to compare it to.
    void tap_anywhere() {
        const Vec2 window = app_.window_size();
        const Prompt before = prompt_of(view());
        // Taken before the tap, which may lead away from the table; the handle then tells whether
        // view() can still be asked.
        const NodeHandle table = *view().objects.MainCanvas;
        app_.tap_at({static_cast<float>(random_.range(0, static_cast<int>(window.x))),
                     static_cast<float>(random_.range(0, static_cast<int>(window.y)))});
        if (!table) return;
        // A changed prompt means that the tap was taken as a move, perhaps not the one in the
        // reference hand. Melds and Continue are left out, so tapping past them keeps the
        // comparison.
        if (prompt_of(view()) != before && before != Prompt::Melds && before != Prompt::Continue)
            expected_.reset();
    }

    // After every step of the app. True when the user is asked, or has left the table.
    bool watch() {
        if (!app_.controller<maingame>()) return true;
        const TableView& shown = view();
        const TableState& table = shown.table;
        if (shown.state == kBeforeDeal) fresh_deal_ = true;
        // The state can last for several steps, so the flag lets each deal begin one hand only. It
        // starts out true for a first deal whose earlier state goes unseen.
        if (shown.state == kAfterDeal && std::exchange(fresh_deal_, false)) begin_hand(table);
        const std::size_t thrown = table.trickcards.size();
        // Checks only when the number of cards in the trick has changed and is not zero: going
        // from 1 to 2 checks the second card, going from 3 to 0 checks nothing.
        if (std::exchange(thrown_, thrown) != thrown && thrown > 0) check_last_card(table);
        if (shown.waiting && table.seat(kUserSeat).hand.empty()) check_scores(table);
        return shown.state == kGameOver || prompt_of(shown) != Prompt::None;
    }

    void begin_hand(const TableState& table) {
        ++hands_;
        ++totals_.hands;
        hand_began_ = world_.now();
        // The reference starts from the table as dealt and uses the same moves_, so the user
        // decides alike in both.
        expected_ = play_reference_hand(table, moves_);
    }

    // Works on a copy, where the last card goes back from the trick to its thrower's hand, as
    // legality depends on the table before the throw.
    static void check_last_card(TableState table) {
        const PlayingCard card = table.trickcards.back();
        table.trickcards.pop_back();
        CardList hand = table.seat(table.trickthrowers.back()).hand;
        hand.push_back(card);
        require(Common::contains(legal_tricks(table, hand), card), "an illegal card was played");
    }

    void check_shown_cards() {
        const TableState& table = view().table;
        std::bitset<128> held;
        std::size_t count = 0;
        for (const CardList* cards : {&table.trickcards, &table.seats[0].hand, &table.seats[1].hand,
                                      &table.seats[2].hand}) {
            for (const PlayingCard card : *cards) held.set(card.id);
            count += cards->size();
        }
        // Two cards with one id set a single bit, so 30 cards with one double give 29 bits.
        require(held.count() == count, "a card is doubled");
        // The trick counts on both sides, so this compares the three hands plus the size of the
        // widow with cardsinplay.
        require(
            count + table.rules.widow_size() == table.cardsinplay.size() + table.trickcards.size(),
            "a card is lost");
        // Works both ways: a card in a hand or in the trick must be visible, and any other must be
        // hidden.
        for (const Card& card : view().cards)
            require(card.node().shown() == held[card.card().id],
                    "the cards on screen are not those in play");
    }

    void check_scores(const TableState& table) {
        const int points =
            table.seats[0].trickpoints + table.seats[1].trickpoints + table.seats[2].trickpoints;
        require(table.surrendered || points == (table.rules.double_deck ? 50 : 25),
                "the trick points do not add up");
        if (!expected_) return;
        for (const int seat : kSeats) {
            require(table.seat(seat).score == expected_->seat(seat).score &&
                        table.seat(seat).trickpoints == expected_->seat(seat).trickpoints,
                    "the hand scores otherwise than without the table");
        }
        require(table.deal_turn == expected_->deal_turn && table.bidder().player_bid,
                "the dealer or the bid is forgotten");
        // watch() can get here on several steps of one finished hand; remembering its number keeps
        // it from being counted twice.
        if (std::exchange(compared_hand_, hands_) != hands_) ++totals_.compared;
    }

    const OfflineSimOptions& options_;
    Totals& totals_;
    SeededRandom random_;
    Moves moves_;
    // Declared before app_, which is built on it and so is destroyed first.
    World world_;
    HeadlessApp app_;
    std::size_t thrown_ = 0;
    std::optional<TableState> expected_;
    bool fresh_deal_ = true;
    int hands_ = 0;
    int compared_hand_ = 0;
    Micros hand_began_ = 0;
};

}  // namespace

bool simulate_offline(const OfflineSimOptions& options, std::ostream& report) {
    const auto began = std::chrono::steady_clock::now();
    Totals totals;
    int failed = 0;
    for (int number = 0; number < options.games; ++number) {
        try {
            OfflineGame(options, number, totals).play();
        } catch (const std::runtime_error& fault) {
            report << "seed " << options.seed + number << ": " << fault.what() << '\n';
            ++failed;
        }
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    report << "games=" << options.games << " failed=" << failed << " hands=" << totals.hands
           << " compared=" << totals.compared << " interruptions=" << totals.interruptions
           << " ms_per_game=" << took.count() / std::max(options.games, 1) << '\n';
    return failed == 0;
}

}  // namespace tresk
