#pragma once

#include <string>

namespace tresk {

// One notification of the user's inbox.
struct InboxClass {
    // Values of `message_type` that the inbox shows in a way of their own.
    static constexpr int kLink = 4;
    static constexpr int kScheduledGame = 5;
    // Values of `status`.
    static constexpr int kUnread = 1;
    static constexpr int kRead = 2;

    int id = 0;
    int message_type = 0;
    int user_id = 0;  // the sender, as are the avatar and the name
    int avatar_id = 0;
    std::string display_name;
    std::string subject;
    std::string message;
    std::string received_date;
    int status = kUnread;
};

}  // namespace tresk
