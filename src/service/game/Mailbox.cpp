#include "service/game/Mailbox.h"

#include <algorithm>
#include <utility>

namespace tresk::service {
namespace {

using namespace std::chrono_literals;

constexpr GameTime kQuietSpell = 20s;
constexpr std::size_t kCrowded = 16;

}  // namespace

// A client gets one message at a time, so a move behind a person's chat would come late.
void Mailbox::post(Message message) {
    const auto place =
        message.is_chat ? waiting_.end() : std::ranges::find_if(waiting_, &Message::is_chat);
    waiting_.insert(place, std::move(message));
}

void Mailbox::confirm(int message_id, GameTime now) {
    if (!unconfirmed_ || message_id < message_id_) return;
    // When the message arrived is unknown, but it was not later than now.
    hold_until(now + unconfirmed_->keeps_busy);
    unconfirmed_.reset();
}

void Mailbox::release(int trick_barrier_given, GameTime now) {
    if (unconfirmed_ || waiting_.empty() || now < held_until_) return;
    Message& next = waiting_.front();
    if (trick_barrier_given < next.trick_barrier) return;
    if (next.bot_master != 0 && !master_switched_) {
        // A heartbeat answer that is still on its way must not undo what the message says.
        bot_master_ = next.bot_master;
        master_switched_ = true;
        hold_until(now + kAnswerTimeOut);
        return;
    }
    master_switched_ = false;
    send(std::move(next), now);
    waiting_.pop_front();
}

void Mailbox::keep_alive(GameTime now) {
    if (!unconfirmed_ && now - released_at_ >= kQuietSpell) send({}, now);
}

std::string_view Mailbox::blocks() const {
    return unconfirmed_ ? std::string_view(unconfirmed_->blocks) : std::string_view();
}

bool Mailbox::holds_replacement() const {
    return std::ranges::any_of(waiting_, [](const Message& each) { return each.bot_master != 0; });
}

bool Mailbox::is_crowded() const {
    return waiting_.size() >= kCrowded;
}

void Mailbox::send(Message message, GameTime now) {
    unconfirmed_ = std::move(message);
    ++message_id_;
    released_at_ = now;
}

}  // namespace tresk::service
