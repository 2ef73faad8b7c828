#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tresk::service {

// Threads that take the waiting jobs of their senders in turn, so that a busy sender holds up a
// newcomer by one job, not by all of its own. Both all waiting jobs and each sender's are bounded.
class Workers {
  public:
    // Told whether to do the work, or to give up because the workers are stopping.
    using Job = std::function<void(bool cancelled)>;

    Workers(int threads, std::size_t longest_queue, std::size_t longest_queue_per_sender);
    ~Workers() { stop(); }

    // Calls `prepare` and later, on a worker, `job`; or neither, when there is no room.
    bool offer(const std::string& sender, const std::function<void()>& prepare, Job job);
    // Returns when every job has ended.
    void stop();

  private:
    using Queues = std::map<std::string, std::deque<Job>>;

    void work();

    std::size_t longest_queue_;
    std::size_t longest_queue_per_sender_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Queues queues_;                       // only senders with waiting jobs
    std::deque<Queues::iterator> turns_;  // each of them once, the next to be served first
    std::size_t waiting_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace tresk::service
