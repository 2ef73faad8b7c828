#include "service/Site.h"

#include "service/Statistics.h"

namespace tresk::service {
namespace {

constexpr std::string_view kPlayerFolder = "/player-profile/";

constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>
body { max-width: 38rem; margin: 2rem auto; padding: 0 1rem; background: #123d2c; color: #f6efdc;
       font: 1.1rem/1.5 sans-serif }
a { color: #f0c869 }
nav a { margin-right: .8rem; white-space: nowrap }
table { width: 100%; border-collapse: collapse }
th, td { padding: .4rem; text-align: left; border-bottom: 1px solid #ffffff30 }
</style>
)";

constexpr std::string_view kNavigation = R"(
<nav><a href="/">Tresk</a> <a href="/top-rated/">Top rated</a>
<a href="/top-trending/">Top trending</a> <a href="/privacy">Privacy</a></nav>
)";

constexpr std::string_view kHome = R"(
<p>Three-handed pinochle, with a single or a double deck. Play offline against twelve computer
characters, or online with friends, strangers and robots.</p>
<p><a href="/store">Get Tresk</a></p>)";

constexpr std::string_view kStore = R"(
<p>Tresk is not in an app store. The newest version comes from the same place as the one you have.
If you enjoy the game, tell the people who run this site, and bring a friend to the table.</p>)";

constexpr std::string_view kPrivacy = R"(
<p>Offline games stay on your device. For an account, this service keeps your e-mail address, a
hash of your password, your display name and picture, your friends and blocked users, your notices,
and the results and best hands of your online games.</p>
<p>Your e-mail address is used only to log you in and to send you a password when you ask for one;
others can see no more than its initials and its ending. Your name, picture, statistics and online
status are public. Your lists of friends and blocked users and your notices are not secret either:
anybody who knows your user number can ask for them.</p>
<p>Deleting your account in the app's profile removes all of this from the service.</p>)";

std::string escaped(std::string_view text) {
    constexpr std::string_view kMarkup = "&<>\"'";
    std::string html;
    for (const char letter : text) {
        if (kMarkup.find(letter) == kMarkup.npos) {
            html += letter;
        } else {
            html += "&#" + std::to_string(letter) + ";";
        }
    }
    return html;
}

Answer html_page(std::string_view title, std::string_view content, int status = 200) {
    return {.status = status,
            .content_type = "text/html; charset=utf-8",
            .body = std::string(kHead) + tagged("title", escaped(title)) +
                    std::string(kNavigation) + tagged("h1", escaped(title)) + std::string(content) +
                    "\n</html>\n"};
}

std::string trend_text(const Player& player) {
    return player.trend < 0 ? "&ndash;" : std::to_string(player.trend * 2) + "%";
}

std::string player_table(const std::vector<Player>& players) {
    std::string rows;
    for (const Player& player : players) {
        const std::string link = "<a href=\"" + std::string(kPlayerFolder) + "player-" +
                                 std::to_string(player.id) + "\">" + escaped(player.name) + "</a>";
        rows += tagged("tr", tagged("td", link) + tagged("td", player.rating) +
                                 tagged("td", trend_text(player)) + tagged("td", player.wins) +
                                 tagged("td", player.losses) + tagged("td", player.abandoned));
    }
    if (rows.empty()) return "<p>Nobody has played enough games yet.</p>";
    return tagged("table", "<tr><th>Player<th>Rating<th>Trend<th>Won<th>Lost<th>Left</tr>" + rows) +
           "<p>The trend is the share of the last 50 games that a player has won.</p>";
}

}  // namespace

Answer Site::page(std::string_view target) const {
    if (target.starts_with(kPlayerFolder)) {
        // "Ann-Lee-17". The name is decoration, and may hold anything, even a "?".
        const auto id = Common::parse_int(target.substr(target.rfind('-') + 1));
        if (const auto player = players_.find(id.value_or(0))) {
            return html_page(player->name, player_table({*player}));
        }
    }
    std::string_view path = target.substr(0, target.find('?'));
    if (path.ends_with('/')) path.remove_suffix(1);
    if (path.empty()) return html_page("Tresk", kHome);
    if (path == "/privacy") return html_page("Privacy", kPrivacy);
    if (path == "/store") return html_page("Get Tresk", kStore);
    if (path == "/top-rated") return html_page("Top rated", player_table(statistics_.top_rated()));
    if (path == "/top-trending") {
        return html_page("Top trending", player_table(statistics_.top_trending()));
    }
    return html_page("Not found", "<p>There is no such page or player.</p>", 404);
}

}  // namespace tresk::service
