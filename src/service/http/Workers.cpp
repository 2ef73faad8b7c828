/*
 * Keeps a queue of jobs for each sender and lets the threads serve the queues in turn. `offer`
 * admits a job and `work` runs it; one mutex guards the queues, the turns and the counts, which
 * have to change together. Jobs themselves run outside the lock, either to do their work or, after
 * a stop or when dropped for room, to be told that they are cancelled.
 */
#include "service/http/Workers.h"

#include <algorithm>

namespace tresk::service {

Workers::Workers(int threads, std::size_t longest_queue, std::size_t longest_queue_per_sender,
                 bool makes_room)
    : longest_queue_(longest_queue),
      longest_queue_per_sender_(longest_queue_per_sender),
      makes_room_(makes_room) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

bool Workers::offer(const Networks& sender, const std::function<void()>& prepare, Job job) {
    std::optional<Job> dropped;
    {
        const std::lock_guard lock(mutex_);
        if (stopping_ || !has_share(sender)) return false;
        const auto queue = queues_.find(sender.back());
        const std::size_t waiting = queue == queues_.end() ? 0 : queue->second.size();
        if (waiting_ >= longest_queue_ && !(makes_room_ && (dropped = make_room(waiting)))) {
            return false;
        }
        // Under the lock, so that no worker can start the job before this has returned; it must
        // not call back into these workers.
        prepare();
        const auto [own, is_new] = queues_.try_emplace(sender.back());
        own->second.push_back({sender, std::move(job)});
        if (is_new) turns_.push_back(own);
        for (const std::string& network : sender) ++waiting_per_network_[network];
        ++waiting_;
    }
    changed_.notify_one();
    if (dropped) (*dropped)(true);
    return true;
}

void Workers::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Joins the threads, which first run what still waits as cancelled. A second call finds no
    // threads left.
    threads_.clear();
}

bool Workers::has_share(const Networks& sender) const {
    for (std::size_t level = 0; level < sender.size(); ++level) {
        const auto waiting = waiting_per_network_.find(sender[level]);
        if (waiting != waiting_per_network_.end() &&
            waiting->second >= share_at(longest_queue_per_sender_, level)) {
            return false;
        }
    }
    return true;
}

// A sender with 2 waiting gets no place from one with 3, but does from one with 4, which leaves 3
// for each.
std::optional<Workers::Job> Workers::make_room(std::size_t waiting) {
    const auto most = std::ranges::max_element(
        queues_, {}, [](const Queues::value_type& queue) { return queue.second.size(); });
    // Else the two would take turns dropping each other's newest.
    if (most == queues_.end() || most->second.size() <= waiting + 1) return std::nullopt;
    // This queue holds at least two jobs, so `take` does not erase it and its iterator in `turns_`
    // stays valid.
    return take(most, true).job;
}

Workers::Waiting Workers::take(Queues::iterator queue, bool newest) {
    std::deque<Waiting>& jobs = queue->second;
    Waiting taken = std::move(newest ? jobs.back() : jobs.front());
    newest ? jobs.pop_back() : jobs.pop_front();
    if (jobs.empty()) queues_.erase(queue);
    for (const std::string& network : taken.sender) {
        if (--waiting_per_network_[network] == 0) waiting_per_network_.erase(network);
    }
    --waiting_;
    return taken;
}

void Workers::work() {
    while (true) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || !turns_.empty(); });
        if (turns_.empty()) return;
        const Queues::iterator queue = turns_.front();
        turns_.pop_front();
        // Must come before `take`, which erases an emptied queue and so ends its iterator. Three
        // jobs of A and one of B run as A, B, A, A.
        if (queue->second.size() > 1) turns_.push_back(queue);
        const Job job = take(queue, false).job;
        const bool cancelled = stopping_;
        lock.unlock();
        job(cancelled);
    }
}

}  // namespace tresk::service
