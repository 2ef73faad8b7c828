#include "service/Service.h"

#include <exception>

#include "service/Endpoints.h"
#include "service/Subjects.h"

namespace tresk::service {
namespace {

constexpr std::string_view kAppsFolder = "/apps/";
constexpr std::string_view kPictureFolder = "userpics/";
constexpr std::string_view kPictureSuffix = ".jpg";
constexpr std::string_view kUploadEndpoint = "image_upload.php";

// "login.php" of "/apps/login.php?p=..."; empty for the site.
std::string_view endpoint_of(std::string_view target) {
    if (!target.starts_with(kAppsFolder)) return {};
    target.remove_prefix(kAppsFolder.size());
    return target.substr(0, target.find('?'));
}

// The app does not escape its query, so nothing is unescaped: a "+" belongs to the Base64.
std::string_view parameter(std::string_view target, std::string_view prefix) {
    const std::size_t mark = target.find('?');
    if (mark == target.npos) return {};
    for (const std::string_view item : Common::split(target.substr(mark + 1), '&')) {
        if (item.starts_with(prefix)) return item.substr(prefix.size());
    }
    return {};
}

// These are nearly all of the traffic, and none of them changes anybody's record.
bool is_game_poll(std::string_view endpoint) {
    return endpoint == "m_check_in.php" || endpoint == "second_pulse.php" ||
           (endpoint.starts_with("check_") && Games::serves(endpoint));
}

// The games make every record of the ledger: a move of a running game, or a quit.
bool reaches_games(std::string_view name, const Endpoint* endpoint) {
    return !endpoint || name == "send_i_quit.php";
}

std::optional<int> picture_id(std::string_view endpoint) {
    if (!endpoint.starts_with(kPictureFolder) || !endpoint.ends_with(kPictureSuffix)) return {};
    endpoint.remove_prefix(kPictureFolder.size());
    endpoint.remove_suffix(kPictureSuffix.size());
    return Common::parse_int(endpoint);
}

}  // namespace

Service::Service(const ServiceOptions& options, Random& random)
    : salt_(options.salt), subjects_(std::make_unique<Subjects>(options, random)) {}

Service::~Service() = default;

Effort Service::effort(std::string_view target) {
    const std::string_view name = endpoint_of(target);
    if (is_game_poll(name)) return Effort::Memory;
    const Endpoint* endpoint = find_endpoint(name);
    return endpoint ? endpoint->effort : Effort::Disk;
}

FormFields Service::form(std::string_view target) {
    return endpoint_of(target) == kUploadEndpoint ? Uploads::form() : FormFields();
}

Answer Service::answer(const Request& request) {
    const std::string_view endpoint = endpoint_of(request.target);
    if (!Games::serves(endpoint) && !find_endpoint(endpoint)) {
        return answer_unsigned(request, endpoint);
    }
    // A broken envelope gets an HTTP error, the one failure that every screen recognises.
    const std::string_view p = parameter(request.target, "p=");
    if (parameter(request.target, "k=") != Common::keyed_digest(salt_, p)) {
        return {.status = 403, .body = "Wrong signature\n"};
    }
    auto fields = Common::base64decode(p);
    if (!fields) return {.status = 400, .body = "Not Base64\n"};
    return answer_signed(request, endpoint, std::move(*fields));
}

void Service::tick() {
    Subjects& all = *subjects_;
    std::exception_ptr unsaved;
    {
        const std::lock_guard lock(all.mutex);
        all.games->tick(all.now());
        all.rooms.expire();
        all.tables.expire();
        all.uploads.expire();
        try {
            all.ledger.save();
        } catch (const std::exception&) {
            unsaved = std::current_exception();
        }
    }
    all.sessions.expire();  // takes the lock a batch at a time
    if (unsaved) std::rethrow_exception(unsaved);
}

Answer Service::answer_unsigned(const Request& request, std::string_view endpoint) {
    Subjects& all = *subjects_;
    if (endpoint == kUploadEndpoint) return upload(request);
    const std::lock_guard lock(all.mutex);
    if (endpoint == "get_leaders.php") return {.body = all.statistics.get_leaders()};
    if (const auto id = picture_id(endpoint)) {
        if (auto jpeg = all.uploads.find(*id)) {
            return {.content_type = "image/jpeg", .body = std::move(*jpeg)};
        }
    }
    return all.site.page(request.target);
}

Answer Service::upload(const Request& request) {
    Subjects& all = *subjects_;
    {
        const std::lock_guard lock(all.mutex);
        if (!all.uploads.admits(request)) return {.body = status_field(Status::Failed)};
    }
    const std::string jpeg = Uploads::redraw(request);  // the slow part
    const std::lock_guard lock(all.mutex);
    return {.body = all.uploads.store(request, jpeg)};
}

Answer Service::answer_signed(const Request& request, std::string_view name, std::string fields) {
    Subjects& all = *subjects_;
    if (is_game_poll(name)) return {.body = all.games->answer(name, fields, all.now())};

    const std::lock_guard lock(all.mutex);
    const Ledger::Mark mark = all.ledger.mark();
    const int user_id = Common::get_xml_int(fields, "user_id");
    const Endpoint* endpoint = find_endpoint(name);
    std::string body = endpoint ? endpoint->answer(all, {.fields = std::move(fields),
                                                         .peer = request.peer,
                                                         .networks = networks_of(request)})
                                : all.games->answer(name, fields, all.now());
    // A result is on the disk before anybody is told that it counts. What this request did has
    // happened, so it is not told that it failed either; the housekeeping stores it later. Until
    // then a repeat, or any move of those it is about, is not told that it counts.
    try {
        all.ledger.save();
    } catch (const std::exception&) {
        if (!all.ledger.saved_since(mark) ||
            (reaches_games(name, endpoint) && all.ledger.holds_back(user_id))) {
            return {.status = 503, .body = "Not stored yet\n"};
        }
    }
    return {.body = std::move(body)};
}

}  // namespace tresk::service
