/*
 * Puts the stored background, card backs and sample faces on nodes that the scene hands over,
 * reading the preferences afresh at each Start.
 */
#include "ui/BGMGR.h"

#include "core/Pictures.h"
#include "core/PrefKeys.h"

namespace tresk {
namespace {

// Makes an image for a bare node; an existing one keeps its other settings.
void show(Node& node, Picture picture) {
    if (!node.image) node.image.emplace();
    node.image->picture = std::move(picture);
}

}  // namespace

// Keeps references and pointers, so the preferences and nodes must outlive this object.
BGMGR::BGMGR(const Preferences& prefs, Node& Background, std::vector<Node*> FaceCards,
             std::vector<Node*> BackCards)
    : prefs_(prefs),
      background_(Background),
      face_cards_(std::move(FaceCards)),
      back_cards_(std::move(BackCards)) {}

void BGMGR::Start() {
    const TableLook look = stored_table_look(prefs_);
    if (prefs_.has(pref::kBackground)) show(background_, background_picture(look.background));
    if (prefs_.has(pref::kCardBack)) {
        for (Node* card : back_cards_) show(*card, back_picture(look.card_back));
    }
    if (prefs_.has(pref::kCardFace)) {
        for (std::size_t i = 0; i < face_cards_.size(); ++i) {
            // The samples repeat: a fourth face card shows the ace of hearts again.
            const PlayingCard sample = kSampleCards[i % kSampleCards.size()];
            show(*face_cards_[i], face_picture(look.card_face, sample));
        }
    }
}

}  // namespace tresk
