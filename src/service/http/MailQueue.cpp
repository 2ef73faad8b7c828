#include "service/http/MailQueue.h"

namespace tresk::service {

MailQueue::MailQueue(Mailer send, MailLog log, std::size_t places, std::size_t places_per_sender)
    : send_(std::move(send)), log_(std::move(log)), workers_(1, places, places_per_sender, false) {}

Mailer MailQueue::mailer() {
    return [this](const Mail& mail) {
        const auto job = [this, mail](bool cancelled) {
            if (cancelled) return log_("a mail was not sent: the service stopped");
            send(mail);
        };
        if (!workers_.offer(
                mail.asked_by, [] {}, job))
            throw MailQueueFull();
    };
}

void MailQueue::send(const Mail& mail) const {
    try {
        send_(mail);
    } catch (const std::exception& error) {
        log_(std::string("a mail failed: ") + error.what());
    }
}

}  // namespace tresk::service
