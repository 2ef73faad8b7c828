/*
 * Queues mails for workers_ and lets those that still wait be recalled by address. Every mail gets
 * a rising number from take(), and hand_out() gives it back once, whether the mail is sent,
 * dropped or refused a place. The functions from mailer() and recall() hold `this`, so they must
 * not outlive the queue.
 */
#include "service/http/MailQueue.h"

namespace tresk::service {

MailQueue::MailQueue(Mailer send, MailLog log, std::size_t places, std::size_t places_per_sender)
    : send_(std::move(send)), log_(std::move(log)), workers_(1, places, places_per_sender, false) {}

Mailer MailQueue::mailer() {
    return [this](const Mail& mail) {
        const std::uint64_t number = take(mail.to);
        const auto job = [this, mail, number](bool cancelled) {
            if (hand_out(mail.to, number)) return;
            if (cancelled) return log_("a mail was not sent: the service stopped");
            send(mail);
        };
        if (!workers_.offer(
                mail.asked_by, [] {}, job)) {
            hand_out(mail.to, number);
            throw MailQueueFull();
        }
    };
}

MailRecall MailQueue::recall() {
    return [this](const std::string& to) {
        const std::lock_guard lock(mutex_);
        if (const auto address = addresses_.find(to); address != addresses_.end()) {
            // With 5 numbers taken so far, waiting mails to this address up to number 5 are
            // dropped, and number 6 goes out.
            address->second.recalled_through = taken_;
        }
    };
}

std::uint64_t MailQueue::take(const std::string& to) {
    const std::lock_guard lock(mutex_);
    ++addresses_[to].waiting;
    return ++taken_;
}

bool MailQueue::hand_out(const std::string& to, std::uint64_t number) {
    const std::lock_guard lock(mutex_);
    const auto address = addresses_.find(to);
    const bool recalled = address->second.recalled_through >= number;
    // The recall may go with the entry, since a later mail has a higher number that it would not
    // cover.
    if (--address->second.waiting == 0) addresses_.erase(address);
    return recalled;
}

void MailQueue::send(const Mail& mail) const {
    try {
        send_(mail);
    } catch (const std::exception& error) {
        log_(std::string("a mail failed: ") + error.what());
    }
}

}  // namespace tresk::service
