#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "service/Mail.h"
#include "service/http/Workers.h"

namespace tresk::service {

// Hands the mails on from a thread of its own, the senders' mails in turn, so that a reset is
// answered once its mail waits here, however slow the mail program is. A waiting mail is never
// dropped to make room, since its reset has been told that it is on its way; only a stop or a
// recall drops those that still wait. What fails is logged.
class MailQueue {
  public:
    // The places count the senders' networks as the workers' queues do.
    MailQueue(Mailer send, MailLog log, std::size_t places = 400,
              std::size_t places_per_sender = 8);

    // Takes a mail to send later, or throws MailQueueFull. Lives no longer than the queue.
    Mailer mailer();
    // Drops the waiting mails to an address. Lives no longer than the queue.
    MailRecall recall();

  private:
    struct Address {
        int waiting = 0;
        std::uint64_t recalled_through = 0;  // the number of the last mail taken back
    };

    // Gives the mail's number.
    std::uint64_t take(const std::string& to);
    // Whether the mail was taken back meanwhile.
    bool hand_out(const std::string& to, std::uint64_t number);
    void send(const Mail& mail) const;

    Mailer send_;
    MailLog log_;
    std::mutex mutex_;
    std::uint64_t taken_ = 0;
    std::unordered_map<std::string, Address> addresses_;  // only those with waiting mails
    Workers workers_;
};

}  // namespace tresk::service
