#include "service/http/Deadlines.h"

#include <sys/socket.h>

namespace tresk::service {

Deadlines::Deadlines(std::chrono::milliseconds time)
    : time_(time), closer_([this](std::stop_token stop) { close_late(std::move(stop)); }) {}

void Deadlines::expect(const void* connection, int socket) {
    const std::lock_guard lock(mutex_);
    if (const auto place = places_.find(connection); place != places_.end()) {
        queue_.erase(place->second);
    }
    places_[connection] = queue_.insert(queue_.end(), {connection, socket, Clock::now() + time_});
}

void Deadlines::heard(const void* connection) {
    const std::lock_guard lock(mutex_);
    if (const auto place = places_.find(connection); place != places_.end()) {
        queue_.erase(place->second);
        places_.erase(place);
    }
}

void Deadlines::close_late(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        const auto now = Clock::now();
        for (; !queue_.empty() && queue_.front().time <= now; queue_.pop_front()) {
            // The server sees the end of the stream and closes the connection itself.
            shutdown(queue_.front().socket, SHUT_RDWR);
            places_.erase(queue_.front().connection);
        }
        // What comes meanwhile is due no sooner than a full time from now. So nobody need wake
        // this thread, which would cost every request a switch between threads.
        const auto next = queue_.empty() ? now + time_ : queue_.front().time;
        stopped_.wait_until(lock, stop, next, [] { return false; });
    }
}

}  // namespace tresk::service
