#include "profile/AvatarHolder.h"

#include <algorithm>

#include "core/Pictures.h"
#include "core/PrefKeys.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

constexpr int kFirstOffered = 30;

// The silhouette, the pictures from 30 on, those before, and last the user's own photo.
std::vector<int> browsing_order(int stored_id) {
    std::vector<int> order{0};
    for (int id = kFirstOffered; id < kAvatarCount; ++id) order.push_back(id);
    for (int id = 1; id < kFirstOffered; ++id) order.push_back(id);
    if (!is_built_in_avatar(stored_id)) order.push_back(stored_id);
    return order;
}

}  // namespace

void AvatarHolder::Start() {
    show(scene_.prefs().get_int(pref::kAvatarIndex));
}

void AvatarHolder::step(int direction) {
    const std::vector<int> order = browsing_order(scene_.prefs().get_int(pref::kAvatarIndex));
    const auto count = std::ssize(order);
    // An id outside the table is shown as the silhouette, so it also steps like it.
    const auto place = (std::ranges::find(order, current_index) - order.begin()) % count;
    show(order[(place + direction + count) % count]);
}

void AvatarHolder::show(int avatar_id) {
    current_index = avatar_id;
    show_avatar(scene_, image_, avatar_id,
                {.fall_back = false, .on_shown = [this] { avatar_loaded = true; }});
}

}  // namespace tresk
