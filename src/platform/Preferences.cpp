/*
 * Keeps typed values in one map and tracks whether it has changed since the last save. The getters
 * share `find`, the setters share `set`, and a real change raises `changed_`. `save` lowers that
 * flag and hands over the whole map, so a call with nothing new writes nothing.
 */
#include "platform/Preferences.h"

#include <utility>

namespace tresk {

Preferences::Preferences(Values values, Saver saver)
    : values_(std::move(values)), saver_(std::move(saver)) {}

template <typename T>
const T* Preferences::find(std::string_view key) const {
    const auto entry = values_.find(key);
    // Nothing is converted between types: after set_int("a", 1), get_float("a", 2) gives 2.
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool Preferences::has(std::string_view key) const {
    return values_.contains(key);
}

int Preferences::get_int(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float Preferences::get_float(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::get_string(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::set_int(std::string_view key, int value) {
    set(key, value);
}

void Preferences::set_float(std::string_view key, float value) {
    set(key, value);
}

void Preferences::set_string(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Preferences::set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    // Variants compare by type as well as value, so float 1 over int 1 is still a change.
    if (entry != values_.end() && entry->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Preferences::remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void Preferences::save() {
    // The flag drops before the saver runs, and also when there is no saver.
    if (std::exchange(changed_, false) && saver_) saver_(values_);
}

}  // namespace tresk
