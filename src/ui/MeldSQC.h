#pragma once

#include <vector>

#include "platform/Scene.h"
#include "ui/Card.h"

namespace tresk {

// A bench for checking meld scoring by eye: it deals one double-deck hand face up, names trump
// as the computer would, and raises the meld cards on request. The game never opens it.
class MeldSQC : public Behaviour {
  public:
    struct Objects {
        Node& DeckArea;
        Node& HandArea;
        Node& MeldResults;  // a text
        Node& CardList;     // an input field
    };

    MeldSQC(Scene& scene, Objects objects);

    void Start() override;

    void next_hand();
    // Deals until a hand has a meld worth looking at, or it has tried long enough.
    void get_high_hand();
    void tally_melds();

  private:
    void Reset();
    void show_hand();

    Scene& scene_;
    Objects objects_;
    std::vector<Card> SingleDeckCards;
    std::vector<Card> DoubleDeckCards;
    CardList deck_;
    CardList hand_;
    Trump trump_;
};

}  // namespace tresk
