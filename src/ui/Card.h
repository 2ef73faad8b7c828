#pragma once

#include <vector>

#include "core/Pictures.h"
#include "core/PlayingCard.h"
#include "platform/Geometry.h"

namespace tresk {

class Node;

constexpr Vec2 kCardSize{114, 160};

// A card on a table: a scene object, and which of its pictures that shows.
class Card {
  public:
    // Adds the card's object, face down, to `parent`; the scene owns it. The pictures are chosen
    // here, so a change of the look shows from the next scene on.
    Card(Node& parent, PlayingCard card, const TableLook& look);
    Card(Card&&) = default;
    Card& operator=(Card&&) = default;

    PlayingCard card() const { return card_; }
    Node& node() const { return *node_; }
    const Picture& face_image() const { return face_image_; }

    bool faceUp() const { return face_up_; }
    bool highlighted() const;
    bool isenabled() const { return enabled_; }

    void SetFaceDown();
    void SetFaceUp();
    void RaiseUp();
    void returnHand();
    void Highlight();
    void unHighlight();
    // Shows the face even of a card that is face down.
    void Enable();
    void Disable();

  private:
    void show(const Picture& picture);
    void shift(Vec2 offset);

    Node* node_;
    PlayingCard card_;
    Picture back_image_;
    Picture face_image_;
    Picture disabled_image_;
    bool face_up_ = false;
    bool enabled_ = true;
};

// One card object for each card of a deck; the card at index i has id i.
std::vector<Card> add_deck_table(Node& parent, bool double_deck, const TableLook& look);

}  // namespace tresk
