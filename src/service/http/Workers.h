#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "service/Request.h"

namespace tresk::service {

// Threads that take the waiting jobs of their senders in turn, so that a busy sender holds up a
// newcomer by one job, not by all of its own. A sender is its widest network, an IPv4 address or
// an IPv6 /48. Each of its networks has a bounded share of the waiting jobs, and when all places
// are taken a sender that would still have fewer waiting than the sender with the most makes room
// by dropping that one's newest job, unless the jobs were promised to be done.
class Workers {
  public:
    // Told whether to do the work, or to give up because the workers are stopping or the job was
    // dropped to make room.
    using Job = std::function<void(bool cancelled)>;

    // Each sender's narrowest network has `longest_queue_per_sender` places, and each wider one
    // twice the one within it. `makes_room` false: a job is only cancelled by `stop`.
    Workers(int threads, std::size_t longest_queue, std::size_t longest_queue_per_sender,
            bool makes_room = true);
    ~Workers() { stop(); }

    // Calls `prepare` and later, on a worker, `job`; or neither, when there is no room.
    bool offer(const Networks& sender, const std::function<void()>& prepare, Job job);
    // Returns when every job has ended.
    void stop();

  private:
    struct Waiting {
        Networks sender;
        Job job;
    };
    using Queues = std::map<std::string, std::deque<Waiting>>;

    bool has_share(const Networks& sender) const;
    // The newest job of the sender with the most waiting, if that has more than `waiting` + 1.
    std::optional<Job> make_room(std::size_t waiting);
    // Leaves the sender's turn to the caller.
    Waiting take(Queues::iterator queue, bool newest);
    void work();

    std::size_t longest_queue_;
    std::size_t longest_queue_per_sender_;
    bool makes_room_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Queues queues_;                       // only senders with waiting jobs
    std::deque<Queues::iterator> turns_;  // each of them once, the next to be served first
    std::unordered_map<std::string, std::size_t> waiting_per_network_;
    std::size_t waiting_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace tresk::service
