/*
 * Builds the public web pages as whole HTML strings. Site::page picks a page by its path, the
 * helpers turn players into figures or a table, and html_page puts the result into the common
 * frame and adds the security policy. Text and style are constants, while players and statistics
 * are read anew for each request that shows them. Names come from users, so they must go through
 * escaped before they reach the HTML.
 */
#include "service/Site.h"

#include <sodium.h>

#include <array>

#include "service/Statistics.h"

namespace tresk::service {
namespace {

// Serves both the links in player_table and the test in Site::page, so the two cannot drift apart.
constexpr std::string_view kPlayerFolder = "/player-profile/";

// Ends inside the open style element. kStyle has to follow at once, and html_page closes the
// element after it.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>)";

// Kept apart from kHead because policy hashes exactly these bytes, the first line break included.
// A browser compares that hash with everything between the style tags, so one more space added
// there by html_page would leave the pages without any style. Editing the text here is fine, as
// the hash is worked out from it. The rule for the second child widens the name column of
// player_table.
constexpr std::string_view kStyle = R"(
html { min-height: 100%; background: radial-gradient(at top, #1f7350, #0e3524) fixed }
body { max-width: 42rem; margin: 0 auto; padding: 1rem .6rem; color: #f7f3e8;
       font: clamp(.8rem, 3.4vw, 1.1rem)/1.55 system-ui, sans-serif }
a { color: #f2c14e; text-decoration: none }
a:hover { text-decoration: underline }
nav { display: flex; flex-wrap: wrap; align-items: baseline; gap: 0 1.1em; padding: .6em 1em 1em }
nav a { color: inherit }
nav a:first-child { margin-right: auto; color: #f2c14e; font: bold 1.7em Georgia, serif }
main { padding: 1.6em min(2em, 4vw); background: #14293c; border: 2px solid #2f4d6b;
       border-radius: 1.2em; box-shadow: 0 .5em 1.5em #0006 }
h1 { margin: 0 0 .6em; line-height: 1.2; overflow-wrap: anywhere }
.button { display: inline-block; padding: .6em 1.6em; border-radius: .7em; background: #f2c14e;
          color: #1b2230; font-weight: bold }
.note, th, dt { color: #a9bccb; font-size: .85em; font-weight: normal }
table { width: 100%; border-collapse: collapse }
th, td { padding: .5em .35em; text-align: right; border-bottom: 1px solid #2f4d6b }
tr > :nth-child(2) { width: 40%; text-align: left; overflow-wrap: anywhere }
dl { display: flex; flex-wrap: wrap; gap: .6em }
dl div { flex: 1 1 4.5em; padding: .8em .4em; border-radius: .7em; background: #1d3852;
         text-align: center }
dd { margin: 0; font-size: 1.5em; font-weight: bold }
)";

// Site::page drops one closing slash before it compares, so these links work with or without it. A
// new link needs a branch there as well.
constexpr std::string_view kNavigation = R"(
<nav><a href="/">Tresk</a> <a href="/top-rated/">Top rated</a>
<a href="/top-trending/">Top trending</a> <a href="/privacy">Privacy</a></nav>
)";

constexpr std::string_view kHome = R"(
<p>Three-handed pinochle, with a single or a double deck. Play offline against twelve computer
characters, or online with friends, strangers and robots.</p>
<p><a class="button" href="/store">Get Tresk</a></p>)";

constexpr std::string_view kStore = R"(
<p>Tresk is not in an app store. The newest version comes from the same place as the one you have.
If you enjoy the game, tell the people who run this site, and bring a friend to the table.</p>)";

// These are promises about what the rest of the service stores, shows and deletes. The numbers are
// plain text and not taken from any constant, so a change of behaviour has to be repeated here by
// hand.
constexpr std::string_view kPrivacy = R"(
<p>Offline games stay on your device. For an account, this service keeps your e-mail address, a
hash of your password, your display name and picture, your friends and blocked users, your notices,
the results and best hands of your online games, and the network addresses of your last 8 log-ins,
so that strangers guessing at your password do not shut you out of them.</p>
<p>Your e-mail address is used only to log you in and to send you a password when you ask for one;
others can see no more than its initials and its ending. Anybody may see your name, picture,
statistics, best hands and whether you are online. Your lists of friends and blocked users and your
notices are shown to you alone, once you have logged in.</p>
<p>A picture that you upload is yours, and no other account can show it. One sent before you had an
account becomes yours when you show it, and is deleted after a day if nobody does.</p>
<p>Deleting your account in the app's profile removes all of this from the service, your pictures
included.</p>)";

// The 50 belongs with the doubling in trend_text: change both together.
constexpr std::string_view kTrendNote = R"(
<p class="note">The trend is the share of the last 50 games that a player has won.</p>)";

// Makes text fit for an element's content or a quoted attribute. Each of the five characters
// becomes its number, so "<" turns into "&#60;" and "&" into "&#38;". The text is gone through
// once, so the "&" of a new reference is not escaped again. Other bytes pass as they are, which
// leaves UTF-8 names whole.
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

// The Content-Security-Policy that lets the pages show as they are, and nothing else.
std::string policy() {
    // The policy wants the raw digest in Base64, not in hexadecimal.
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(kStyle.data()),
                       kStyle.size());
    const std::string style_hash =
        Common::base64encode({reinterpret_cast<const char*>(hash.data()), hash.size()});
    // The pages run no script and load nothing; only their one style sheet may apply.
    return "default-src 'none'; style-src 'sha256-" + style_hash +
           "'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
}

// Escapes the title, which it shows twice, but takes the content as finished HTML. Callers must
// therefore hand over the title unescaped, or it would be escaped twice, and must escape any user
// text in the content themselves.
Answer html_page(std::string_view title, std::string_view content, int status = 200) {
    // Worked out at the first page and then shared, since the style does not change while the
    // program runs. C++ lets one thread set it up while others wait.
    static const std::string kPolicy = policy();
    return {.status = status,
            .content_type = "text/html; charset=utf-8",
            .body = std::string(kHead) + std::string(kStyle) + "</style>\n" +
                    tagged("title", escaped(title)) + std::string(kNavigation) +
                    tagged("main", tagged("h1", escaped(title)) + std::string(content)) +
                    "\n</html>\n",
            .headers = {{"Content-Security-Policy", kPolicy}}};
}

std::string trend_text(const Player& player) {
    // A negative trend means that there is none to show. Otherwise it counts wins among 50 games,
    // so doubling gives per cent: 31 becomes 62%.
    return player.trend < 0 ? "&ndash;" : std::to_string(player.trend * 2) + "%";
}

std::string player_figures(const Player& player) {
    // Takes numbers as well as text, and escapes neither. That suits the values below, none of
    // which is written by a user.
    const auto figure = [](std::string_view caption, const auto& value) {
        return tagged("div", tagged("dt", caption) + tagged("dd", value));
    };
    return tagged("dl", figure("Rating", player.rating) + figure("Trend", trend_text(player)) +
                            figure("Won", player.wins) + figure("Lost", player.losses) +
                            figure("Abandoned", player.abandoned)) +
           std::string(kTrendNote);
}

std::string player_table(const std::vector<Player>& players) {
    // Without this the page would show a heading row with nothing under it.
    if (players.empty()) return "<p>Nobody has played enough games yet.</p>";
    // HTML lets the closing tags of the cells be left out. The columns must keep the order of the
    // cells in the loop below.
    std::string rows = "<tr><th>#<th>Player<th>Rating<th>Trend<th>Won<th>Lost</tr>";
    int rank = 0;
    for (const Player& player : players) {
        // Site::page reads only what follows the last "-", so the fixed word "player" can stand
        // where a name might.
        const std::string link = "<a href=\"" + std::string(kPlayerFolder) + "player-" +
                                 std::to_string(player.id) + "\">" + escaped(player.name) + "</a>";
        // The rank is the place in the given list, from 1, so players with equal ratings still get
        // different ranks.
        rows += tagged("tr", tagged("td", ++rank) + tagged("td", link) +
                                 tagged("td", player.rating) + tagged("td", trend_text(player)) +
                                 tagged("td", player.wins) + tagged("td", player.losses));
    }
    return tagged("table", rows) + std::string(kTrendNote);
}

}  // namespace

Answer Site::page(std::string_view target) const {
    if (target.starts_with(kPlayerFolder)) {
        // "Ann-Lee-17". The name is decoration, and may hold anything, even a "?".
        const auto id = Common::parse_int(target.substr(target.rfind('-') + 1));
        // The folder's own name holds a "-", so there is one to find in every such target. What
        // follows it may be no number, and is then looked up as 0. If nobody is found, no path
        // below matches either, and the request ends at the 404.
        if (const auto player = players_.find(id.value_or(0))) {
            return html_page(player->name, player_figures(*player));
        }
    }
    // "/top-rated/?x=1" becomes "/top-rated". A plain "/" becomes empty, which is the home page.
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
