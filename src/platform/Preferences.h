#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tresk {

// The key-value store that carries everything from one scene, and one run, to the next.
// A key that is absent, or holds another type, reads as the fallback.
class Preferences {
  public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Saver = std::function<void(const Values&)>;

    // Without a saver the values live in memory only.
    explicit Preferences(Values values = {}, Saver saver = {});

    bool has(std::string_view key) const;
    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0) const;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const;
    const Values& values() const { return values_; }

    void set_int(std::string_view key, int value);
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string value);
    void remove(std::string_view key);

    // The engine saves at the end of every frame, so keys that are set together are stored
    // together.
    void save();

  private:
    template <typename T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);

    Values values_;
    Saver saver_;
    bool changed_ = false;
};

}  // namespace tresk
