#pragma once

#include "core/CardCounts.h"
#include "core/MeldTable.h"
#include "core/MeldTallyClass.h"

namespace tresk {

// Looks up the melds of the meld table in one hand, which it counts once and must not outlive.
// `times` is 1 to 4: the single, double, triple or quadruple form.
class MeldFinder {
  public:
    explicit MeldFinder(const CardList& hand) : hand_(hand), counts_(hand) {}

    MeldClass around(const AroundMeld& meld, int times) const;
    MeldClass pinochle(int times) const;
    MeldClass run(Trump trump, int times) const;
    MeldClass trump_nines(Trump trump) const;
    MeldClass plain_marriages(Trump trump) const;
    // Those beyond the ones inside `run`, which is a run `times` over (0 and empty for no run).
    MeldClass trump_marriages(Trump trump, const CardList& run, int times) const;

  private:
    const CardList& hand_;
    CardCounts counts_;
};

}  // namespace tresk
