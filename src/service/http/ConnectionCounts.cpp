/*
 * Counts open connections by network and decides whether another may come in, shutting an idle one
 * when all places are taken. admit() only decides, and a newcomer counts from add() on; idle() and
 * busy() then move it in and out of its sender's idle list until remove(). The public methods take
 * the mutex, and the private ones rely on it being held.
 */
#include "service/http/ConnectionCounts.h"

#include <sys/socket.h>

namespace tresk::service {

bool ConnectionCounts::admit(const Networks& sender) {
    const std::lock_guard lock(mutex_);
    // The share is checked first, so a sender at its limit never costs another its connection.
    return has_share(sender) && (open_ < most_ || make_room(held_by(sender)));
}

void ConnectionCounts::add(const void* connection, int socket, Networks sender) {
    const std::lock_guard lock(mutex_);
    count(sender, 1);
    ++open_;
    connections_[connection] = {.socket = socket, .sender = std::move(sender)};
    set_idle(connection, true);
}

void ConnectionCounts::remove(const void* connection) {
    const std::lock_guard lock(mutex_);
    const auto found = connections_.find(connection);
    if (found == connections_.end()) return;
    Open& open = found->second;
    set_idle(connection, false);
    // make_room() has already taken a closing connection off the counts; doing so again would free
    // its place twice.
    if (!open.closing) {
        count(open.sender, -1);
        --open_;
    }
    connections_.erase(found);
}

void ConnectionCounts::idle(const void* connection) {
    const std::lock_guard lock(mutex_);
    set_idle(connection, true);
}

void ConnectionCounts::busy(const void* connection) {
    const std::lock_guard lock(mutex_);
    set_idle(connection, false);
}

bool ConnectionCounts::has_share(const Networks& sender) const {
    if (per_sender_ == 0) return true;
    for (std::size_t level = 0; level < sender.size(); ++level) {
        const auto count = counts_.find(sender[level]);
        if (count != counts_.end() && count->second >= share_at(per_sender_, level)) return false;
    }
    return true;
}

unsigned ConnectionCounts::held_by(const Networks& sender) const {
    if (sender.empty()) return 0;
    const auto count = counts_.find(sender.back());
    return count == counts_.end() ? 0 : count->second;
}

bool ConnectionCounts::make_room(unsigned held) {
    for (auto holder = senders_.rbegin(); holder != senders_.rend(); ++holder) {
        // With `held` at 1, a holder of 2 is left alone, since the newcomer would end with 2 and
        // the holder with 1. A holder of 3 gives way, and both end with 2. Counts only fall from
        // here on, so the search can stop.
        if (holder->first <= held + 1) return false;
        const auto idle = idle_.find(holder->second);
        if (idle == idle_.end()) continue;
        const void* connection = idle->second.front();
        // Must come before `closing` is set: set_idle() ignores a closing connection, and its
        // entry would stay in the list.
        set_idle(connection, false);
        Open& victim = connections_.at(connection);
        victim.closing = true;
        // This changes senders_ under the iterator, so the loop has to end in this round.
        count(victim.sender, -1);
        --open_;
        // The server sees the end of the stream and closes the connection itself.
        shutdown(victim.socket, SHUT_RDWR);
        return true;
    }
    return false;
}

void ConnectionCounts::count(const Networks& sender, int change) {
    for (const std::string& network : sender) {
        unsigned& count = counts_[network];
        // The set is ordered by count, so the old pair must go before the count changes. Only the
        // last network, the widest, is kept there.
        if (&network == &sender.back()) senders_.erase({count, network});
        count += change;
        if (count == 0) {
            counts_.erase(network);
        } else if (&network == &sender.back()) {
            senders_.insert({count, network});
        }
    }
}

void ConnectionCounts::set_idle(const void* connection, bool idle) {
    const auto found = connections_.find(connection);
    if (found == connections_.end()) return;
    Open& open = found->second;
    if (open.sender.empty() || open.closing || open.idle.has_value() == idle) return;
    const std::string& sender = open.sender.back();
    if (idle) {
        Idle& list = idle_[sender];
        open.idle = list.insert(list.end(), connection);
        return;
    }
    Idle& list = idle_.at(sender);
    list.erase(*open.idle);
    open.idle.reset();
    if (list.empty()) idle_.erase(sender);
}

}  // namespace tresk::service
