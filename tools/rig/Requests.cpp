/*
 * Builds the tagged field text that a client sends and turns it into signed request targets. The
 * field functions only join strings; `signed_target` encodes such text and adds its digest.
 * `sign_up` sends through whatever `Caller` it is handed, so it does not depend on how a request
 * travels.
 */
#include "rig/Requests.h"

#include <stdexcept>

#include "core/Account.h"
#include "core/Common.h"

namespace tresk {

using Common::tagged;

std::string TestUser::u() const {
    return sender_fields("u", id, key);
}

std::string TestUser::user_id() const {
    return sender_fields("user_id", id, key);
}

std::string signed_target(std::string_view salt, std::string_view endpoint,
                          std::string_view fields) {
    // The digest is taken over the encoded text, not over the raw fields, so `p` must be final
    // before it is signed.
    const std::string p = Common::base64encode(fields);
    return "/apps/" + std::string(endpoint) + "?p=" + p + "&k=" + Common::keyed_digest(salt, p);
}

std::string login_fields(const std::string& email, const std::string& password) {
    return kVersionField + tagged("email", email) + tagged("password", password);
}

std::string new_game_fields(const TestUser& user, const HouseRules& rules) {
    return kVersionField + user.user_id() + tagged("double_deck", rules.double_deck) +
           tagged("trump_marriage", rules.trump_marriage) + tagged("bidtowin", rules.bidtowinOn) +
           tagged("min_trick_points", rules.min_trick_points) + tagged("min_bid", rules.min_bid) +
           tagged("bid_increment", rules.bid_increment) +
           tagged("points_to_win", rules.points_to_win) +
           tagged("which_winner", rules.which_winner) +
           tagged("must_throw_higher", rules.must_throw_higher) + tagged("player_count", 3);
}

std::string join_game_fields(const TestUser& user, const std::string& code) {
    return kVersionField + tagged("game_code", code) + user.user_id();
}

TestUser sign_up(const Caller& call, const std::string& name) {
    TestUser user{.name = name, .password = "open sesame"};
    // The letter is an unsigned char because `isalnum` and `tolower` are undefined for negative
    // values. Names that differ only in case, spaces or punctuation, such as "Dan" and "D an", end
    // up with the same address.
    for (const unsigned char letter : name) {
        if (std::isalnum(letter)) user.email += static_cast<char>(std::tolower(letter));
    }
    user.email += "@example.org";
    const std::string answer =
        call("new_user.php", login_fields(user.email, user.password) +
                                 tagged("display_name", name) + tagged("avatar_id", 0));
    user.id = Common::get_xml_int(answer, "user_id");
    user.key = Common::get_xml_data(answer, "sk");
    // An id of zero or less counts as a refusal, and the whole answer goes into the message to
    // show what the service said.
    if (user.id <= 0) throw std::runtime_error("cannot sign " + name + " up: " + answer);
    return user;
}

}  // namespace tresk
