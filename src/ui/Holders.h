#pragma once

#include <string>
#include <vector>

#include "core/PlayingCard.h"
#include "platform/Node.h"

// Values that a list row or a button carries: `row.holder<IDHolder>().ID = 7`.
namespace tresk {

// Behind an info button: what the meld detail is to show.
struct CardListHolder {
    CardList Cards;
    Trump trump;
};

// On a confirmation panel: the list row whose button opened it.
struct RowHolder {
    NodeHandle Row;
};

// A user, message or table id, or a seat.
struct IDHolder {
    int ID = 0;
};

struct SpriteHolder {
    std::vector<Picture> Sprites;
};

struct StringHolder {
    std::string value;
};

}  // namespace tresk
