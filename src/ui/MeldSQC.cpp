/*
 * Runs the meld bench on one double deck. `Reset` gathers the cards into a stack and makes a full
 * deck, `next_hand` shuffles, deals, names trump, sorts and shows, and `tally_melds` then scores
 * what was dealt. `hand_` and `trump_` carry the result of a deal to the tally. A card's id
 * doubles as its index in `DoubleDeckCards`, so that list must stay in id order.
 */
#include "ui/MeldSQC.h"

#include "core/Common.h"
#include "core/ComputerBurying.h"
#include "core/Deal.h"
#include "core/MeldTallyClass.h"

namespace tresk {
namespace {

constexpr HouseRules kRules{.double_deck = true};
constexpr int kHighMeld = 100;
constexpr int kMostDeals = 100;

constexpr float kStackStep = 0.05f;
constexpr int kCardsInFirstRow = 13;
constexpr float kRowLeft = -800;
constexpr float kCardStep = 110;
constexpr float kRowHeight = 100;

}  // namespace

MeldSQC::MeldSQC(Scene& scene, Objects objects) : scene_(scene), objects_(objects) {
    const TableLook look = stored_table_look(scene.prefs());
    // Both sets of cards are made, but the bench plays with the double one; `Reset` hides the
    // single one.
    SingleDeckCards = add_deck_table(objects.DeckArea, false, look);
    DoubleDeckCards = add_deck_table(objects.DeckArea, true, look);
}

void MeldSQC::Start() {
    Reset();
    Shuffle(deck_, scene_.device().random);
}

void MeldSQC::next_hand() {
    Reset();
    Shuffle(deck_, scene_.device().random);
    // The hand comes off the back of the deck, last card first, and the resize then removes
    // exactly those cards. Trump must be chosen before the sort, which takes it as an argument.
    const CardList dealt(deck_.rbegin(), deck_.rbegin() + kRules.hand_size());
    deck_.resize(deck_.size() - dealt.size());
    trump_ = choose_trump(dealt);
    hand_ = Common::customSort(dealt, false, trump_);
    show_hand();
}

// Stops at the first hand worth 100 points or more. After 100 deals without one, the last hand
// stays on the table.
void MeldSQC::get_high_hand() {
    for (int deals = 0; deals < kMostDeals; ++deals) {
        next_hand();
        if (MeldTallyClass::actual_melds(hand_, trump_, kRules.double_deck).points >= kHighMeld) {
            return;
        }
    }
}

void MeldSQC::tally_melds() {
    // No hand exists until the first deal, because `Start` only shuffles.
    if (hand_.empty()) return;
    const PlayerMeldClass melds = MeldTallyClass::actual_melds(hand_, trump_, kRules.double_deck);
    for (const PlayingCard card : melds.meldcards) DoubleDeckCards[card.id].RaiseUp();
    objects_.MeldResults.text->text = std::to_string(melds.points) + " meld points...";
}

void MeldSQC::Reset() {
    deck_ = full_deck(kRules.double_deck);
    objects_.MeldResults.text->text.clear();
    objects_.CardList.input->text.clear();
    for (const Card& card : SingleDeckCards) card.node().active = false;
    for (Card& card : DoubleDeckCards) {
        // Shifts each card a little by its id so that the stack shows some depth: id 20 lies at x
        // -1, y 1, z -1.
        const float offset = kStackStep * card.card().id;
        card.node().move_into(objects_.DeckArea);
        card.node().set_local_position({-offset, offset}).z = -offset;
        card.SetFaceDown();
        card.unHighlight();
    }
}

void MeldSQC::show_hand() {
    for (int i = 0; i < std::ssize(hand_); ++i) {
        Card& card = DoubleDeckCards[hand_[i].id];
        const bool first_row = i < kCardsInFirstRow;
        // The column starts again after thirteen cards: card 0 is at x -800, card 12 at 520, and
        // card 13 is back at -800 in the lower row.
        const float x = kRowLeft + kCardStep * (i % kCardsInFirstRow);
        card.node().move_into(objects_.HandArea);
        card.node().set_local_position({x, first_row ? kRowHeight : -kRowHeight}).z = 0;
        card.SetFaceUp();
        if (!first_row) {
            scene_.log(card.node().name + " " + std::to_string(static_cast<int>(x)) + " ");
        }
    }
    objects_.CardList.input->text = Common::Card_List_CSV(hand_) + ",";
}

}  // namespace tresk
