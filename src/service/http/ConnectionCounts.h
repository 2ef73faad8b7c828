#pragma once

#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "service/Request.h"

namespace tresk::service {

// The open connections of each sender, so that a few senders cannot take them all: each network
// of a sender holds at most its share, and when every place is taken a newcomer that holds fewer
// takes the place of the oldest idle connection of the sender that holds the most. A sender is
// here its widest network, an IPv4 address or an IPv6 /48.
class ConnectionCounts {
  public:
    // Of `most` places in all, each sender's narrowest network holds `per_sender` (0: any number)
    // and each wider one twice the one within it.
    ConnectionCounts(unsigned most, unsigned per_sender) : most_(most), per_sender_(per_sender) {}

    // Whether a connection from these networks may come in, none for a trusted proxy, which
    // counts for nobody. When it makes room, it shuts another's socket down, and the server
    // closes that connection soon after.
    bool admit(const Networks& sender);
    // A connection that came in, waiting for its first request.
    void add(const void* connection, int socket, Networks sender);
    void remove(const void* connection);
    // Waits for its next request, or has one.
    void idle(const void* connection);
    void busy(const void* connection);

  private:
    using Idle = std::list<const void*>;  // oldest first
    struct Open {
        int socket;
        Networks sender;
        std::optional<Idle::iterator> idle;  // its place in its sender's list
        bool closing = false;                // then it counts no more
    };

    bool has_share(const Networks& sender) const;
    unsigned held_by(const Networks& sender) const;
    // Shuts the oldest idle connection of the sender that holds the most, if that holds more
    // than `held` and one more, so that the newcomer never ends up holding more.
    bool make_room(unsigned held);
    void count(const Networks& sender, int change);
    void set_idle(const void* connection, bool idle);

    const unsigned most_;
    const unsigned per_sender_;
    mutable std::mutex mutex_;
    unsigned open_ = 0;
    std::unordered_map<std::string, unsigned> counts_;    // of each network
    std::set<std::pair<unsigned, std::string>> senders_;  // the widest networks, by count
    std::unordered_map<std::string, Idle> idle_;          // by the widest network
    std::unordered_map<const void*, Open> connections_;
};

}  // namespace tresk::service
