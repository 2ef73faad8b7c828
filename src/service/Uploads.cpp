#include "service/Uploads.h"

#include "core/Pictures.h"
#include "platform/Jpeg.h"
#include "service/Call.h"
#include "service/Database.h"

namespace tresk::service {
namespace {

constexpr std::size_t kDeviceIdLength = 12;
constexpr int kUploadsPerHour = 30;

// Decodes all of it: every other player's app is going to.
bool is_avatar_jpeg(const std::string& file) {
    const auto picture = decode_jpeg(file);
    return picture && picture->width == Common::kAvatarPixels &&
           picture->height == Common::kAvatarPixels;
}

std::string form_field(const Request& request, const std::string& name) {
    const auto found = request.form.find(name);
    return found == request.form.end() ? "" : found->second;
}

}  // namespace

Uploads::Uploads(Database& database, Clock now)
    : database_(database),
      now_(std::move(now)),
      per_peer_(kUploadsPerHour, std::chrono::hours(1)) {}

std::string Uploads::image_upload(const Request& request) {
    const int owner =
        database_.number("SELECT id FROM users WHERE id = ?", form_field(request, "user_id"));
    const bool has_sender = owner || form_field(request, "device_id").size() == kDeviceIdLength;
    const std::string jpeg = form_field(request, "UserPic");
    if (!has_sender || jpeg.size() > kLargestPicture || !per_peer_.take(request.peer, now_()) ||
        !is_avatar_jpeg(jpeg)) {
        return status_field(Status::Failed);
    }
    auto insert = database_.query("INSERT INTO pictures (owner_id, jpeg) VALUES (?, ?)", owner);
    insert.bind(2, jpeg.data(), static_cast<int>(jpeg.size()));
    insert.exec();
    return status_field(Status::Ok) + tagged("avatar_id", database_.last_id());
}

std::optional<std::string> Uploads::find(int id) const {
    auto row = database_.query("SELECT jpeg FROM pictures WHERE id = ?", id);
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getString();
}

bool Uploads::is_avatar(int id) const {
    if (is_built_in_avatar(id)) return id >= 0;
    return database_.number("SELECT 1 FROM pictures WHERE id = ?", id);
}

void Uploads::remove_those_of(int user_id) {
    // A picture that was uploaded before signing up has owner 0.
    database_.run(
        "DELETE FROM pictures"
        " WHERE (owner_id = ?1 OR owner_id = 0 AND id = (SELECT avatar_id FROM users WHERE id = "
        "?1))"
        " AND id NOT IN (SELECT avatar_id FROM users WHERE id <> ?1)",
        user_id);
}

}  // namespace tresk::service
