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

// Takes back the mails to an address that have not left yet. Throws when it cannot.
using MailRecall = std::function<void(const std::string& to)>;

// Deletes the mails of `outbox_mailer` in `folder` to the address.
MailRecall outbox_recall(std::filesystem::path folder);

}  // namespace tresk::service
