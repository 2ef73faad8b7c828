/*
 * Picks the card that a computer seat plays to the current trick. computer_choose_trick builds a
 * CardChooser for one turn, which sorts the legal cards weakest first and then follows one of
 * three strategies, chosen by skill. The better strategies are chains of rules: a rule offers a
 * card or nothing, and the first offer is played. The smart one gathers the unseen cards before it
 * leads or plays second, because its rules for those positions compare against them.
 */
#include "core/ComputerTricks.h"

#include <algorithm>

#include "core/Common.h"
#include "core/FindFirst.h"
#include "core/TrickRules.h"
#include "platform/DebugLog.h"

namespace tresk {
namespace {

using Choice = std::optional<PlayingCard>;

// A plain ace is likely to go untrumped while the hands are this long, or this many trumps unseen.
constexpr int kLongHand = 12;
constexpr int kManyUnseenTrumps = 9;
// Holding this many trumps, with few others about, it pays to draw them with a low one.
constexpr int kTrumpsToDraw = 4;
constexpr int kFewUnseenTrumps = 7;

int count_trumps(const CardList& cards, Trump trump) {
    return std::ranges::count_if(cards, [&](PlayingCard card) { return card.suit == trump; });
}

int count_trumps(const CardList& cards, Trump trump, Rank value) {
    return std::ranges::count_if(
        cards, [&](PlayingCard card) { return card.suit == trump && card.value == value; });
}

// One seat's choice of one card.
class CardChooser {
  public:
    // Borrows the table and its trick, so it must not outlive them; of `hand` only the sorted
    // legal cards are kept. `trump_` has to stay declared before `legal_`, because members are
    // initialised in declaration order and the sort reads it.
    CardChooser(const TableState& table, const CardList& hand, TableKind kind, DebugLog* log)
        : table_(table),
          trick_(table.trickcards),
          trump_(table.trump),
          kind_(kind),
          log_(log),
          legal_(Common::customSort(legal_tricks(table, hand), true, trump_)) {}

    PlayingCard play_stupid() const {
        note("Playing Stupid");
        return legal_.at(0);
    }

    PlayingCard play_medium() {
        note("Playing Medium Smart");
        if (trick_.empty()) return legal_.at(legal_.size() - 1);
        if (trick_.size() == 1) return first_winner().value_or(weakest());
        // From the top down, so that this skill wins with more than it needs to.
        std::ranges::reverse(legal_);
        return play_last();
    }

    // The last player needs no unseen cards, since play_last compares with the trick alone. For
    // the other positions find_unseen must run first: while `unseen_` is empty, beats_unseen says
    // yes to every card.
    PlayingCard play_smart() {
        if (trick_.size() >= 2) return play_last();
        find_unseen();
        return trick_.empty() ? lead() : play_second();
    }

  private:
    PlayingCard lead() const {
        if (trump_aces_holding(legal_, trump_) > 0) {
            note("Step 1 throw my trump ace");
            return legal_.back();
        }
        // No trump ace is held once this step is reached, so back() is now the trump ten.
        if (trump_aces_holding(unseen_, trump_) == 0 && trump_tens_holding(legal_, trump_) > 0) {
            note("Step 2 trump aces are out so safe to play trump 10");
            return legal_.back();
        }
        const Choice ace = safe_plain_ace();
        const Choice winner = find_first(
            legal_, [&](PlayingCard card) { return card.suit != trump_ && beats_unseen(card); });
        // Offline an early ace goes before a card that beats the unseen ones; online it goes after
        // it.
        if (ace && kind_ == TableKind::Offline) return *ace;
        if (winner) return *winner;
        if (ace) return *ace;
        return drawing_trump().value_or(weakest());
    }

    PlayingCard play_second() const {
        const Choice sure_winner = find_first(
            legal_, [&](PlayingCard card) { return beats_trick(card) && beats_unseen(card); });
        if (sure_winner) return *sure_winner;
        // If the bidder led, this seat is a defender, and the cheapest card that beats the lead
        // will do.
        if (bidder_led()) return first_winner().value_or(weakest());
        if (is_bidder()) return weakest();

        // The bidder plays last: give points to the other defender if the lead looks good.
        const PlayingCard led = trick_.front();
        if (const Choice counter = king_or_ten(); counter && led.value == Rank::Ace)
            return *counter;
        // An ace lead has drawn a king or ten above even if a trump is unseen. Any other lead must
        // beat the top unseen card to earn one.
        if (!beats_unseen(led)) return weakest();
        note("I think first trick card will win so I'll throw K or 10");
        return king_or_ten().value_or(weakest());
    }

    PlayingCard play_last() const {
        if (const Choice winner = first_winner()) return *winner;
        const bool leader_wins = trick_card_beat(trick_[0], trick_[1], true, trump_);
        // After a bidder's lead the other defender sits in the middle. Otherwise the leader is the
        // other defender, unless this seat is the bidder, who gives points to nobody.
        const bool other_defender_wins = bidder_led() ? !leader_wins : !is_bidder() && leader_wins;
        return other_defender_wins ? king_or_ten().value_or(weakest()) : weakest();
    }

    // Offline the buried cards count as unseen; at both tables so do the seat's illegal cards.
    void find_unseen() {
        if (kind_ == TableKind::Offline) {
            unseen_ = table_.cardsinplay;
        } else {
            // Adds this seat's own hand as well; the erase below takes its legal cards out again.
            for (const Seat& seat : table_.seats) {
                unseen_.insert(unseen_.end(), seat.hand.begin(), seat.hand.end());
            }
        }
        std::erase_if(unseen_, [&](PlayingCard card) { return Common::contains(legal_, card); });
        unseen_ = Common::customSort(unseen_, false, trump_);
    }

    Choice safe_plain_ace() const {
        // The user's hand stands for the length of all hands, whichever seat is playing. Nine
        // unseen trumps or twelve cards there allow the ace; eight and eleven do not.
        const bool early = count_trumps(unseen_, trump_) >= kManyUnseenTrumps ||
                           std::ssize(table_.seat(kUserSeat).hand) >= kLongHand;
        return early ? non_trump_ace(legal_, trump_) : std::nullopt;
    }

    Choice drawing_trump() const {
        // Four own trumps against seven unseen are enough, but three own or eight unseen are not.
        // There is no offer either when all the trumps held are counters.
        const bool worth_it = count_trumps(unseen_, trump_) <= kFewUnseenTrumps &&
                              count_trumps(legal_, trump_) >= kTrumpsToDraw;
        return worth_it ? weakest_trump(legal_, trump_) : std::nullopt;
    }

    // The order of `legal_` decides which winner is found: the cheapest as a rule, the dearest
    // once play_medium has reversed the list.
    Choice first_winner() const {
        return find_first(legal_, [&](PlayingCard card) { return beats_trick(card); });
    }

    Choice king_or_ten() const {
        return find_first(legal_, [](PlayingCard card) {
            return card.value == Rank::King || card.value == Rank::Ten;
        });
    }

    PlayingCard weakest() const { return find_weakest_trick_card(legal_, trump_); }

    bool beats_trick(PlayingCard card) const {
        return std::ranges::all_of(trick_, [&](PlayingCard played) {
            return trick_card_beat(card, played, false, trump_);
        });
    }

    // Judged by the top unseen card alone: the highest trump, while any is unseen.
    bool beats_unseen(PlayingCard card) const {
        return unseen_.empty() || trick_card_beat(card, unseen_.front(), true, trump_);
    }

    bool bidder_led() const { return table_.high_bidder == who_went_first(table_); }
    bool is_bidder() const { return table_.high_bidder == table_.turn; }

    void note(std::string_view line) const {
        if (log_) log_->write(line);
    }

    const TableState& table_;
    const CardList& trick_;
    Trump trump_;
    TableKind kind_;
    DebugLog* log_;
    CardList legal_;   // weakest first, trumps last
    CardList unseen_;  // in hand order
};

}  // namespace

PlayingCard computer_choose_trick(const TableState& table, const CardList& hand, int skill,
                                  TableKind kind, DebugLog* log) {
    CardChooser chooser(table, hand, kind, log);
    // Any skill other than 1 and 2 plays smart.
    if (skill == 1) return chooser.play_stupid();
    return skill == 2 ? chooser.play_medium() : chooser.play_smart();
}

PlayingCard find_weakest_trick_card(const CardList& cards, Trump trump) {
    // Plain cards up to the ten go first, then trumps up to the king. The rest are all alike.
    const auto worth = [trump](PlayingCard card) {
        const bool is_trump = card.suit == trump;
        // A plain ace, a trump ten and a trump ace share this worth, which is above that of a
        // trump king.
        if (card.value > (is_trump ? Rank::King : Rank::Ten)) return 2 * kRankCount;
        // Adding kRankCount puts even the lowest trump above a plain ten, so a trump is kept while
        // such a plain card is left.
        return index_of(card.value) + (is_trump ? kRankCount : 0);
    };
    // Among equals min_element returns the first, so the order of the list decides between cards
    // of top worth. On an empty list at() throws.
    return cards.at(std::ranges::min_element(cards, {}, worth) - cards.begin());
}

int trump_aces_holding(const CardList& cards, Trump trump) {
    return count_trumps(cards, trump, Rank::Ace);
}

int trump_tens_holding(const CardList& cards, Trump trump) {
    return count_trumps(cards, trump, Rank::Ten);
}

Choice non_trump_ace(const CardList& cards, Trump trump) {
    return find_first(
        cards, [&](PlayingCard card) { return card.value == Rank::Ace && card.suit != trump; });
}

Choice weakest_trump(const CardList& cards, Trump trump) {
    // Sorted here, so that the caller's list may be in any order.
    return find_first(Common::customSort(cards, true, trump),
                      [&](PlayingCard card) { return card.suit == trump && !is_counter(card); });
}

}  // namespace tresk
