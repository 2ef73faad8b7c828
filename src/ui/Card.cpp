/*
 * Switches one card's node between its back, face and dimmed pictures. The face-up and enabled
 * flags are kept apart from the picture, so the last call decides what is seen.
 */
#include "ui/Card.h"

#include "core/Common.h"
#include "platform/Node.h"

namespace tresk {
namespace {

constexpr Vec2 kRaise{5, 15};
constexpr Color kOutline = rgb(0xF2C14E);

}  // namespace

Card::Card(Node& parent, PlayingCard card, const TableLook& look)
    : node_(&parent.add(Common::card_name(card), {}, kCardSize)),
      card_(card),
      back_image_(back_picture(look.card_back)),
      face_image_(face_picture(look.card_face, card)),
      disabled_image_(dimmed_picture(look.card_face, card)) {
    node_->image = Image{.picture = back_image_};
}

bool Card::highlighted() const {
    return node_->image->outline.visible();
}

void Card::SetFaceDown() {
    face_up_ = false;
    show(back_image_);
}

void Card::SetFaceUp() {
    face_up_ = true;
    show(face_image_);
}

// Moves relative to the present place: two calls raise by (10, 30), so each needs its own
// returnHand.
void Card::RaiseUp() {
    shift(kRaise);
}

void Card::returnHand() {
    shift(kRaise * -1);
}

void Card::Highlight() {
    node_->image->outline = kOutline;
}

void Card::unHighlight() {
    node_->image->outline = {};
}

// Leaves face_up_ alone, so faceUp() can be false while the face shows.
void Card::Enable() {
    enabled_ = true;
    show(face_image_);
}

void Card::Disable() {
    enabled_ = false;
    if (face_up_) show(disabled_image_);
}

void Card::show(const Picture& picture) {
    node_->image->picture = picture;
}

void Card::shift(Vec2 offset) {
    node_->anchored_position = node_->anchored_position + offset;
    node_->z = 0;
}

std::vector<Card> add_deck_table(Node& parent, bool double_deck, const TableLook& look) {
    std::vector<Card> cards;
    // TableView::card uses the id as the index, so full_deck must yield cards in id order.
    for (const PlayingCard card : full_deck(double_deck)) cards.emplace_back(parent, card, look);
    return cards;
}

}  // namespace tresk
