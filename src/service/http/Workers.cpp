#include "service/http/Workers.h"

namespace tresk::service {

Workers::Workers(int threads, std::size_t longest_queue, std::size_t longest_queue_per_sender)
    : longest_queue_(longest_queue), longest_queue_per_sender_(longest_queue_per_sender) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

bool Workers::offer(const std::string& sender, const std::function<void()>& prepare, Job job) {
    const std::lock_guard lock(mutex_);
    if (stopping_ || waiting_ >= longest_queue_) return false;
    const auto [queue, is_new] = queues_.try_emplace(sender);
    if (queue->second.size() >= longest_queue_per_sender_) return false;
    prepare();
    queue->second.push_back(std::move(job));
    if (is_new) turns_.push_back(queue);
    ++waiting_;
    changed_.notify_one();
    return true;
}

void Workers::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    threads_.clear();
}

void Workers::work() {
    while (true) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || !turns_.empty(); });
        if (turns_.empty()) return;
        const Queues::iterator queue = turns_.front();
        turns_.pop_front();
        const Job job = std::move(queue->second.front());
        queue->second.pop_front();
        if (queue->second.empty()) {
            queues_.erase(queue);
        } else {
            turns_.push_back(queue);
        }
        --waiting_;
        const bool cancelled = stopping_;
        lock.unlock();
        job(cancelled);
    }
}

}  // namespace tresk::service
