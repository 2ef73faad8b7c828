#pragma once

#include <array>
#include <vector>

#include "core/PlayingCard.h"
#include "platform/Scene.h"

namespace tresk {

// What the sample cards of a screen show, in the order of `FaceCards`.
inline constexpr std::array kSampleCards{
    PlayingCard{.value = Rank::Ace, .suit = Suit::Hearts},
    PlayingCard{.value = Rank::Queen, .suit = Suit::Spades},
    PlayingCard{.value = Rank::Jack, .suit = Suit::Diamonds},
};

// Gives a screen's background and sample cards the stored table look when the scene starts.
// A design that was never chosen leaves the pictures that the scene gave.
class BGMGR : public Behaviour {
  public:
    BGMGR(const Preferences& prefs, Node& Background, std::vector<Node*> FaceCards = {},
          std::vector<Node*> BackCards = {});

    // May be called again after the look has changed.
    void Start() override;

  private:
    const Preferences& prefs_;
    Node& background_;
    std::vector<Node*> face_cards_;
    std::vector<Node*> back_cards_;
};

}  // namespace tresk
