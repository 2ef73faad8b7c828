#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "service/Request.h"

namespace tresk::service {

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
    std::string secret;  // of the body, never logged
    Networks asked_by;   // whose request it answers, so that a queue can take the senders in turn
};

// Throws when the mail could not be handed on. May be called from several threads.
using Mailer = std::function<void(const Mail&)>;

// Thrown by a mailer that queues when the queue has no place for the sender: nothing was done.
struct MailQueueFull : std::runtime_error {
    MailQueueFull() : std::runtime_error("the mail queue is full") {}
};

// Where a mailer tells what went wrong or what its program printed.
using MailLog = std::function<void(const std::string& line)>;

// A mail program that hangs must not hold up the mails after it, nor a shutdown.
constexpr std::chrono::milliseconds kMailProgramTime = std::chrono::seconds(30);

// Pipes each mail to `program -t -i`. The program, and all that it started, is ended when it takes
// longer than `limit` or when `stop` is requested; the mail has then failed. The first few
// kilobytes of what it prints on each of its outputs go to the log.
Mailer sendmail_mailer(std::string program, MailLog log, std::stop_token stop = {},
                       std::chrono::milliseconds limit = kMailProgramTime);

// Writes each mail to a file in `folder` that only the owner can read.
Mailer outbox_mailer(std::filesystem::path folder);

// Takes back the mails to an address that have not left yet. Throws when it cannot.
using MailRecall = std::function<void(const std::string& to)>;

// Deletes the mails of `outbox_mailer` in `folder` to the address.
MailRecall outbox_recall(std::filesystem::path folder);

}  // namespace tresk::service
