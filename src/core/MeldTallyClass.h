#pragma once

#include <string>
#include <vector>

#include "core/PlayerMeldClass.h"
#include "core/PlayingCard.h"

namespace tresk {

// What one detector found; the cards stand in their order in the hand.
struct MeldClass {
    bool has_meld = false;
    int points = 0;
    CardList meldcards;
};

// One row of the meld detail.
struct MeldBreakdownClass {
    std::string meld_type_display;
    CardList meldcards;
    int points = 0;
};

}  // namespace tresk

// The points and names of the melds are in MeldTable.h.
namespace tresk::MeldTallyClass {

// ---- The tally

PlayerMeldClass actual_melds(const CardList& hand, Trump trump, bool double_deck);
// One row for each meld that the tally counts, in its order.
std::vector<MeldBreakdownClass> Meld_Breakdown(const CardList& meldcards, Trump trump,
                                               bool double_deck);

// ---- Detectors. Each looks for its own meld, whatever else the cards would score.

MeldClass has_marraiges(const CardList& hand, Trump trump);
MeldClass has_trump_marraiges(const CardList& hand, Trump trump);
// Those beyond the one inside a run, and beyond the two inside a double run.
MeldClass has_extra_trump_marraiges(const CardList& hand, const CardList& run, Trump trump);
MeldClass has_extra_extra_trump_marraiges(const CardList& hand, const CardList& run, Trump trump,
                                          bool double_deck);
MeldClass has_trump_nines(const CardList& hand, Trump trump);

MeldClass has_aces_around(const CardList& hand);
MeldClass has_aces_abound(const CardList& hand);
MeldClass has_tripple_aces_around(const CardList& hand, bool double_deck);
MeldClass has_quadruple_aces_around(const CardList& hand, bool double_deck);

MeldClass has_kings_around(const CardList& hand);
MeldClass has_kings_abound(const CardList& hand);
MeldClass has_tripple_kings_around(const CardList& hand, bool double_deck);
MeldClass has_quadruple_kings_around(const CardList& hand, bool double_deck);

MeldClass has_queens_around(const CardList& hand);
MeldClass has_queens_abound(const CardList& hand);
MeldClass has_tripple_queens_around(const CardList& hand, bool double_deck);
MeldClass has_quadruple_queens_around(const CardList& hand, bool double_deck);

MeldClass has_jacks_around(const CardList& hand);
MeldClass has_jacks_abound(const CardList& hand);
MeldClass has_tripple_jacks_around(const CardList& hand, bool double_deck);
MeldClass has_quadruple_jacks_around(const CardList& hand, bool double_deck);

MeldClass has_run(const CardList& hand, Trump trump_suit);
MeldClass has_double_run(const CardList& hand, Trump trump_suit);
MeldClass has_tripple_run(const CardList& hand, Trump trump_suit);
MeldClass has_quadruple_run(const CardList& hand, Trump trump_suit);

MeldClass has_pinochle(const CardList& hand);
MeldClass has_double_pinochle(const CardList& hand);
MeldClass has_tripple_pinochle(const CardList& hand, bool double_deck);
MeldClass has_quadruple_pinochle(const CardList& hand, bool double_deck);

// Up to `cnt` kings and `cnt` queens of the suit that are not in `existing`.
CardList add_marraige_cards(const CardList& hand, const CardList& existing, Suit suit, int cnt);
bool has_suit_marraige(const CardList& hand, Trump suit);

// ---- Estimates for the bidding, made before trump is known

int preliminary_meld_points(const CardList& hand, bool double_deck);
int preliminary_marraige_points(const CardList& hand);
// The most of the five cards of a run that any one suit has.
int parts_of_run(const CardList& hand);

// The meld that the widow may add. Only skill 3 looks at the widow itself.
int predicted_meld_points(const CardList& hand, int risk, int skill, const CardList& widow);
int partners_predicted_meld_points(const CardList& hand, const CardList& phand, int risk,
                                   int skill);

// One card short of the meld; a run must have its ace.
bool might_have_aces_around(const CardList& hand);
bool might_have_kings_around(const CardList& hand);
bool might_have_queens_around(const CardList& hand);
bool might_have_run(const CardList& hand, Suit suit);
bool has_three_fourths_pinochle(const CardList& hand);

}  // namespace tresk::MeldTallyClass
