#pragma once

// The app's one way to the game service.

#include <string>
#include <string_view>

#include "platform/Scene.h"

namespace tresk {

namespace Common {

inline const std::string& Get_Base_URL(const Settings& settings) {
    return settings.service_url;
}
constexpr std::string_view Get_Version() {
    return "11";
}

}  // namespace Common

// Texts that several screens show for the same trouble.
inline constexpr std::string_view kCheckConnection =
    "Please check your connection or try again later...";
inline constexpr std::string_view kSomethingWentWrong =
    "Something went wrong, please try again later...";
inline constexpr std::string_view kDownForMaintenance =
    "Server is down for maintenance, please try again later...";
inline constexpr std::string_view kPleaseUpdate = "Please update this app and try again...";

struct Answer {
    bool failed = false;  // in transport; the text is then empty
    std::string text;

    // A missing field reads as -1, or as empty text.
    int number(std::string_view tag) const;
    std::string field(std::string_view tag) const;
    int status() const { return number("error"); }
};

// The signed address of a request; `endpoint` is a name such as "login.php".
std::string request_url(const Settings& settings, std::string_view endpoint, std::string_view text);
// The text, or that address, with "********" for the session key: no log may hold the key.
std::string without_key(std::string_view text);
std::string address_for_log(const Settings& settings, std::string_view endpoint,
                            std::string_view text);

// Sends tagged text once. A transport failure is written to the debug log.
Task<Answer> send_request(Scene& scene, std::string_view endpoint, std::string_view text,
                          int timeout_seconds = 0);

// The same for what goes without the envelope: a plain GET, or with a form a POST.
Task<Answer> send_plain(Scene& scene, std::string_view path, std::vector<FormField> form = {});

// For a request whose outcome nobody reads.
void send_and_forget(Scene& scene, std::string_view endpoint, std::string_view text);

}  // namespace tresk
