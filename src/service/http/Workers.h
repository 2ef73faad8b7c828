#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tresk::service {

// Threads that work through one queue of bounded length.
class Workers {
  public:
    // Told whether to do the work, or to give up because the workers are stopping.
    using Job = std::function<void(bool cancelled)>;

    Workers(int threads, std::size_t longest_queue);
    ~Workers() { stop(); }

    // Calls `prepare` and later, on a worker, `job`; or neither, when there is no room.
    bool offer(const std::function<void()>& prepare, Job job);
    // Returns when every job has ended.
    void stop();

  private:
    void work();

    std::size_t longest_queue_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace tresk::service
