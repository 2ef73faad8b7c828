#pragma once

#include <string_view>

namespace tresk {

// Free text for developers. No line may hold a password, a session key or a request's query.
class DebugLog {
  public:
    virtual ~DebugLog() = default;

    virtual void write(std::string_view line) = 0;
};

}  // namespace tresk
