/*
 * Takes in avatars and keeps them as rows in `pictures`, whose `owner_id` is an account, or 0
 * while nobody has claimed them. An upload passes through `admits`, `redraw` and `store` in that
 * order, and the last checks sender and room afresh because both may have changed in between.
 * Unclaimed pictures wait for `claim` or `expire`; those of an account are thinned by
 * `keep_few_of`.
 */
#include "service/Uploads.h"

#include <limits>

#include "core/Pictures.h"
#include "platform/Jpeg.h"
#include "service/Call.h"
#include "service/Database.h"
#include "service/Sessions.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kDeviceIdLength = 12;
constexpr std::size_t kLongestTextField = 64;  // a user id, a device id or a session key
constexpr FieldLimit kFormFields[] = {{"user_id", kLongestTextField},
                                      {"sk", kLongestTextField},
                                      {"device_id", kLongestTextField},
                                      {"UserPic", kLargestPicture}};
constexpr int kUploadsPerHour = 30;     // per network address
constexpr int kMostUnclaimed = 10'000;  // waiting for an account, in all
constexpr int kKeptUploads = 3;         // per account, beside those shown
constexpr Time kUnclaimedPictureKept = 24h;
constexpr Time kSweepInterval = 1min;  // they wait a day, and a sweep writes to the disk
constexpr PixelSize kAvatarSize{Common::kAvatarPixels, Common::kAvatarPixels};
// Drawn, so that showing the ids around one's own finds nobody's picture. The app reads an int.
constexpr int kFirstPictureId = 100;
constexpr int kPictureIdDraws = 10;

const std::string& form_field(const Request& request, const std::string& name) {
    // Static, so that the reference returned for an absent field outlives the call.
    static const std::string kMissing;
    const auto found = request.form.find(name);
    return found == request.form.end() ? kMissing : found->second;
}

const std::string& picture_of(const Request& request) {
    return form_field(request, "UserPic");
}

}  // namespace

Uploads::Uploads(Database& database, const Sessions& sessions, Random& random, Clock now)
    : database_(database),
      sessions_(sessions),
      random_(random),
      now_(std::move(now)),
      per_network_(kUploadsPerHour, std::chrono::hours(1)) {}

FormFields Uploads::form() {
    return kFormFields;
}

bool Uploads::admits(const Request& request) {
    const std::string& jpeg = picture_of(request);
    const int owner = sender_of(request);
    // The order matters: a bad sender or an oversized file never reaches the hourly limit, while a
    // picture of the wrong dimensions has already been put to it.
    return owner >= 0 && has_room_for(owner) && jpeg.size() <= kLargestPicture &&
           per_network_.take(networks_of(request), now_()) && jpeg_size(jpeg) == kAvatarSize;
}

std::string Uploads::redraw(const Request& request) {
    // Whatever else the file holds, metadata or bytes after its end, is nobody's business.
    const auto picture = decode_jpeg(picture_of(request));
    return picture ? encode_jpeg(*picture) : "";
}

std::string Uploads::store(const Request& request, const std::string& jpeg) {
    // The account may have gone while the picture was decoded.
    const int owner = sender_of(request);
    if (owner < 0 || jpeg.empty() || !has_room_for(owner)) return status_field(Status::Failed);
    for (int draw = 0; draw < kPictureIdDraws; ++draw) {
        const int id = random_.range(kFirstPictureId, std::numeric_limits<int>::max());
        auto change = database_.transaction();
        auto insert = database_.query(
            "INSERT OR IGNORE INTO pictures (id, owner_id, uploaded, jpeg) VALUES (?, ?, ?, ?)", id,
            owner, now_());
        insert.bind(4, jpeg.data(), static_cast<int>(jpeg.size()));
        // A taken id inserts nothing; the transaction is left uncommitted and another id is drawn,
        // ten times at most.
        if (insert.exec() == 0) continue;
        // Owner 0 is shared by all senders without an account, so pruning it would delete
        // strangers' pictures.
        if (owner > 0) keep_few_of(owner, id);
        change.commit();
        return status_field(Status::Ok) + tagged("avatar_id", id);
    }
    return status_field(Status::Failed);
}

std::optional<std::string> Uploads::find(int id) const {
    auto row = database_.query("SELECT jpeg FROM pictures WHERE id = ?", id);
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getString();
}

bool Uploads::claim(int id, int user_id) {
    if (is_built_in_avatar(id)) return id >= 0;
    // Test and change are one statement. A repeated claim by the same user still matches the row
    // and is true again; another user's picture or an unknown id matches none.
    return database_.run("UPDATE pictures SET owner_id = ?2 WHERE id = ?1 AND owner_id IN (0, ?2)",
                         id, user_id) > 0;
}

// With uploads A to E from oldest to newest and A on show, C, D and E stay as the last three, A is
// spared for being shown, and only B goes. When `newest` is 0, the upload time alone decides.
void Uploads::keep_few_of(int user_id, int newest) {
    // Uploads within one millisecond tie.
    database_.run(
        "DELETE FROM pictures WHERE owner_id = ?1 AND id NOT IN"
        " (SELECT id FROM pictures WHERE owner_id = ?1 ORDER BY id = ?2 DESC, uploaded DESC"
        "  LIMIT ?3)"
        " AND NOT EXISTS (SELECT 1 FROM users WHERE avatar_id = pictures.id)",
        user_id, newest, kKeptUploads);
}

void Uploads::remove_those_of(int user_id) {
    // The users come first: once the pictures are gone, the subquery could no longer tell whose
    // avatar to reset, and `users` would keep ids of deleted pictures.
    database_.run(
        "UPDATE users SET avatar_id = 0"
        " WHERE avatar_id IN (SELECT id FROM pictures WHERE owner_id = ?)",
        user_id);
    database_.run("DELETE FROM pictures WHERE owner_id = ?", user_id);
}

void Uploads::expire() {
    const Time now = now_();
    // `next_sweep_` starts at 0, so the first call sweeps; later calls within a minute of a sweep
    // return without touching the database.
    if (now < next_sweep_) return;
    next_sweep_ = now + kSweepInterval;
    database_.run("DELETE FROM pictures WHERE owner_id = 0 AND uploaded <= ?",
                  now - kUnclaimedPictureKept);
}

bool Uploads::has_room_for(int owner) {
    // The limit binds only senders without an account: with 9,999 pictures waiting one more fits,
    // with 10,000 none.
    return owner > 0 ||
           database_.number("SELECT count(*) FROM pictures WHERE owner_id = 0") < kMostUnclaimed;
}

int Uploads::sender_of(const Request& request) const {
    // Naming a `user_id` settles the matter: a bad number or key gives -1 even beside a good
    // device id.
    if (request.form.contains("user_id")) {
        const auto owner = Common::parse_int(form_field(request, "user_id"));
        return owner && sessions_.is_valid(*owner, form_field(request, "sk")) ? *owner : -1;
    }
    return form_field(request, "device_id").size() == kDeviceIdLength ? 0 : -1;
}

}  // namespace tresk::service
