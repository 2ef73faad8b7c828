#pragma once

#include <cstdint>
#include <random>

namespace tresk {

class Random {
  public:
    virtual ~Random() = default;

    // Uniform from `low` up to, but not including, `high`; `low` when the range is empty.
    virtual int range(int low, int high) = 0;
};

// The same seed gives the same numbers with every compiler, so a seed replays a game anywhere.
class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    int range(int low, int high) override;

  private:
    std::mt19937_64 engine_;
};

}  // namespace tresk
