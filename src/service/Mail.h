#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>

namespace tresk::service {

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

// Throws when the mail could not be handed on. May be called from several threads.
using Mailer = std::function<void(const Mail&)>;

// A mail program that hangs must not hold up the mails after it, nor a shutdown.
constexpr std::chrono::milliseconds kMailProgramTime = std::chrono::seconds(30);

// Pipes each mail to `program -t -i`. The program, and all that it started, is ended when it takes
// longer than `limit` or when `stop` is requested; the mail has then failed.
Mailer sendmail_mailer(std::string program, std::stop_token stop = {},
                       std::chrono::milliseconds limit = kMailProgramTime);

// Writes each mail to a file in `folder` that only the owner can read.
Mailer outbox_mailer(std::filesystem::path folder);

// Takes back the mails to an address that have not left yet. Throws when it cannot.
using MailRecall = std::function<void(const std::string& to)>;

// Deletes the mails of `outbox_mailer` in `folder` to the address.
MailRecall outbox_recall(std::filesystem::path folder);

}  // namespace tresk::service
