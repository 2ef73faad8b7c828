#pragma once

#include "core/PlayingCard.h"

namespace tresk {

// One seat's meld: every card that takes part in a counted meld, each once.
struct PlayerMeldClass {
    int points = 0;
    CardList meldcards;

    void Reset() { *this = {}; }
    bool operator==(const PlayerMeldClass&) const = default;
};

}  // namespace tresk
