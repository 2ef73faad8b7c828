/*
 * Runs the service inside the calling process, with its time, randomness and mail in the caller's
 * hands. `sign_up` goes through `call`, which signs the fields, and then through `get`, as a
 * request would. The record functions skip requests and write straight to the statistics. Mail is
 * not sent but gathered in `mails`, where `mailed_password` looks for it.
 */
#include "rig/ServiceRig.h"

#include "service/Subjects.h"

namespace tresk {

// The service is built from `settings` and `random` and its mail callback fills `mails`, so those
// members have to stay declared before `service`. The callback holds `this`, so the rig must stay
// where it was made.
ServiceRig::ServiceRig(service::Clock elapsed, std::uint64_t seed, std::filesystem::path database)
    : random(seed),
      service({.salt = settings.salt,
               .site_url = settings.site_url,
               .database = std::move(database),
               .password_cost = service::PasswordCost::Token,
               .now = [elapsed = std::move(elapsed)] { return kStart + elapsed(); },
               .send_mail = [this](const service::Mail& mail) { mails.push_back(mail); },
               .sign_ups_per_address = kManySignUps},
              random) {}

std::string ServiceRig::call(std::string_view endpoint, const std::string& fields) {
    return get(signed_target(settings.salt, endpoint, fields)).body;
}

service::Answer ServiceRig::get(const std::string& target) {
    return service.answer({.target = target});
}

TestUser ServiceRig::sign_up(const std::string& name) {
    // The namespace is spelled out because the plain name would find this member function instead.
    return tresk::sign_up(std::bind_front(&ServiceRig::call, this), name);
}

void ServiceRig::record_win(int winner_id, int loser_id, int other_loser_id) {
    service.subjects().statistics.record_result(
        {.seats = {{{winner_id}, {loser_id}, {other_loser_id}}}, .winner = 1});
}

void ServiceRig::record_abandonment(int user_id) {
    service.subjects().statistics.record_abandonment(user_id);
}

void ServiceRig::record_meld(int user_id, int points, const CardList& cards, bool double_deck) {
    service.subjects().statistics.record_meld(
        {.user_id = user_id, .double_deck = double_deck, .cards = cards, .points = points});
}

std::string ServiceRig::mailed_password() const {
    constexpr std::string_view kIndent = "    ";
    // Takes the first line indented by four spaces, so "    abc" gives "abc". With no mail at all,
    // `size() - 1` wraps to a huge index and `at` throws.
    for (const std::string_view line : Common::split(mails.at(mails.size() - 1).body, '\n')) {
        if (line.starts_with(kIndent)) return std::string(line.substr(kIndent.size()));
    }
    return "";
}

}  // namespace tresk
