#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace tresk::service {

// The open connections of each sender, so that no one sender takes them all.
class ConnectionCounts {
  public:
    // 0: any number.
    explicit ConnectionCounts(unsigned most) : most_(most) {}

    bool has_room(const std::string& sender) const;
    void add(const std::string& sender);
    void remove(const std::string& sender);

  private:
    const unsigned most_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, unsigned> counts_;
};

}  // namespace tresk::service
