#pragma once

#include <string>

#include "core/PlayingCard.h"
#include "platform/Picture.h"

namespace tresk {

// One row of a table's game log.
struct GameLogClass {
    static constexpr int kGameEvent = 1;
    static constexpr int kChatLine = 2;

    int user_id = 0;  // at the offline table, the seat
    Picture avatar;
    std::string display_name;
    std::string log_text;
    CardList cards;
    Trump trump;
    int log_type = kGameEvent;
};

}  // namespace tresk
