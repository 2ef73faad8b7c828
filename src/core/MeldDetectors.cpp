/*
 * Answers questions about the melds in a hand, one per function. Apart from has_suit_marraige,
 * each has a MeldFinder count the hand anew and returns whether the meld is there, its points and
 * its cards. For arounds and pinochles the test is "at least": two aces of each suit pass both
 * has_aces_around and has_aces_abound, so adding the two up would count cards twice. Where a
 * `double_deck` flag is taken, false gives an empty answer without a look at the hand.
 */
#include "core/MeldFinder.h"
#include "core/MeldTallyClass.h"

namespace tresk::MeldTallyClass {

MeldClass has_marraiges(const CardList& hand, Trump trump) {
    return MeldFinder(hand).plain_marriages(trump);
}
// With no run to deduct and no cards to leave out, every trump marriage counts.
MeldClass has_trump_marraiges(const CardList& hand, Trump trump) {
    return MeldFinder(hand).trump_marriages(trump, {}, 0);
}
// `run` holds the cards that the run has used up. They are left out and one marriage is deducted
// for it, so three trump marriages give two extra ones.
MeldClass has_extra_trump_marraiges(const CardList& hand, const CardList& run, Trump trump) {
    return MeldFinder(hand).trump_marriages(trump, run, 1);
}
// Deducts two marriages for a double run, so three leave one.
MeldClass has_extra_extra_trump_marraiges(const CardList& hand, const CardList& run, Trump trump,
                                          bool double_deck) {
    return double_deck ? MeldFinder(hand).trump_marriages(trump, run, 2) : MeldClass{};
}
// `suit` is tested first, because an empty one must not be dereferenced; without a suit the answer
// is false.
bool has_suit_marraige(const CardList& hand, Trump suit) {
    return suit && CardCounts(hand).marriages(*suit) > 0;
}

MeldClass has_trump_nines(const CardList& hand, Trump trump) {
    return MeldFinder(hand).trump_nines(trump);
}

MeldClass has_aces_around(const CardList& hand) {
    return MeldFinder(hand).around(kAcesAround, 1);
}
MeldClass has_aces_abound(const CardList& hand) {
    return MeldFinder(hand).around(kAcesAround, 2);
}
MeldClass has_tripple_aces_around(const CardList& hand, bool double_deck) {
    return double_deck ? MeldFinder(hand).around(kAcesAround, 3) : MeldClass{};
}
MeldClass has_quadruple_aces_around(const CardList& hand, bool double_deck) {
    return double_deck ? MeldFinder(hand).around(kAcesAround, 4) : MeldClass{};
}

MeldClass has_kings_around(const CardList& hand) {
    return MeldFinder(hand).around(kKingsAround, 1);
}
MeldClass has_kings_abound(const CardList& hand) {
    return MeldFinder(hand).around(kKingsAround, 2);
}
MeldClass has_tripple_kings_around(const CardList& hand, bool double_deck) {
    return double_deck ? MeldFinder(hand).around(kKingsAround, 3) : MeldClass{};
}
MeldClass has_quadruple_kings_around(const CardList& hand, bool double_deck) {
    return double_deck ? MeldFinder(hand).around(kKingsAround, 4) : MeldClass{};
}

MeldClass has_queens_around(const CardList& hand) {
    return MeldFinder(hand).around(kQueensAround, 1);
}
MeldClass has_queens_abound(const CardList& hand) {
    return MeldFinder(hand).around(kQueensAround, 2);
}
MeldClass has_tripple_queens_around(const CardList& hand, bool double_deck) {
    return double_deck ? MeldFinder(hand).around(kQueensAround, 3) : MeldClass{};
}
MeldClass has_quadruple_queens_around(const CardList& hand, bool double_deck) {
    return double_deck ? MeldFinder(hand).around(kQueensAround, 4) : MeldClass{};
}

MeldClass has_jacks_around(const CardList& hand) {
    return MeldFinder(hand).around(kJacksAround, 1);
}
MeldClass has_jacks_abound(const CardList& hand) {
    return MeldFinder(hand).around(kJacksAround, 2);
}
MeldClass has_tripple_jacks_around(const CardList& hand, bool double_deck) {
    return double_deck ? MeldFinder(hand).around(kJacksAround, 3) : MeldClass{};
}
MeldClass has_quadruple_jacks_around(const CardList& hand, bool double_deck) {
    return double_deck ? MeldFinder(hand).around(kJacksAround, 4) : MeldClass{};
}

MeldClass has_run(const CardList& hand, Trump trump_suit) {
    return MeldFinder(hand).run(trump_suit, 1);
}
// The cards are not cut down to two runs: further copies of the run's ranks are returned too.
MeldClass has_double_run(const CardList& hand, Trump trump_suit) {
    return MeldFinder(hand).run(trump_suit, 2);
}
// Unlike the other tiers, this one can fail for a hand that holds more. With a fourth copy of a
// run card it is empty, so four runs pass has_quadruple_run but not this.
MeldClass has_tripple_run(const CardList& hand, Trump trump_suit) {
    return MeldFinder(hand).run(trump_suit, 3);
}
// Takes five ranks with four copies each, which is all 20 trumps of the double deck.
MeldClass has_quadruple_run(const CardList& hand, Trump trump_suit) {
    return MeldFinder(hand).run(trump_suit, 4);
}

MeldClass has_pinochle(const CardList& hand) {
    return MeldFinder(hand).pinochle(1);
}
MeldClass has_double_pinochle(const CardList& hand) {
    return MeldFinder(hand).pinochle(2);
}
MeldClass has_tripple_pinochle(const CardList& hand, bool double_deck) {
    return double_deck ? MeldFinder(hand).pinochle(3) : MeldClass{};
}
MeldClass has_quadruple_pinochle(const CardList& hand, bool double_deck) {
    return double_deck ? MeldFinder(hand).pinochle(4) : MeldClass{};
}

}  // namespace tresk::MeldTallyClass
