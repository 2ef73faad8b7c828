#pragma once

#include "service/Mail.h"
#include "service/http/Workers.h"

namespace tresk::service {

// Hands the mails on from a thread of its own, the senders' mails in turn, so that a reset is
// answered once its mail waits here, however slow the mail program is. A waiting mail is never
// dropped to make room, since its reset has been told that it is on its way; only a stop drops
// those that still wait. What fails is logged.
class MailQueue {
  public:
    // The places count the senders' networks as the workers' queues do.
    MailQueue(Mailer send, MailLog log, std::size_t places = 400,
              std::size_t places_per_sender = 8);

    // Takes a mail to send later, or throws MailQueueFull. Lives no longer than the queue.
    Mailer mailer();

  private:
    void send(const Mail& mail) const;

    Mailer send_;
    MailLog log_;
    Workers workers_;
};

}  // namespace tresk::service
