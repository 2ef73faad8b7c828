#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tresk::service {

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

// Throws when the mail could not be handed on. May be called from several threads.
using Mailer = std::function<void(const Mail&)>;

// Pipes each mail to `program -t -i`.
Mailer sendmail_mailer(std::string program);

// Writes each mail to a file in `folder` that only the owner can read.
Mailer outbox_mailer(std::filesystem::path folder);

}  // namespace tresk::service
