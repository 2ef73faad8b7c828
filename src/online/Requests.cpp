#include "online/Requests.h"

#include "core/Common.h"

namespace tresk {

Task<Answer> Requests::send(RetryRule rule, std::string text, Prelude prelude) {
    for (;;) {
        if (prelude) {
            auto preparation = prelude();
            co_await preparation;
        }
        auto exchange = send_request(session_.scene, rule.endpoint, text, rule.timeout_seconds);
        Answer answer = co_await exchange;
        if (rule.accepts == request::kStatus && answer.status() < 0) answer.failed = true;
        if (!answer.failed || rule.limit == 0 || !may_retry(rule)) co_return answer;

        if (!rule.retry_note.empty()) session_.note(rule.retry_note);
        co_await wait(rule.pause);
    }
}

Task<bool> Requests::offer_card(RetryRule rule, std::string text, Prelude prelude,
                                int most_failures) {
    for (;;) {
        auto move = send(rule, text, prelude);
        const Answer answer = co_await move;
        if (answer.failed) co_return false;
        session_.turn_in_progress = false;
        if (answer.status() != kNotYet) break;

        session_.scene.log("Send trick failed with error 1.");
        if (session_.error_count >= most_failures) co_return false;
        co_await wait(1);
    }
    session_.trick_sent = true;
    co_return true;
}

void Requests::post(const RetryRule& rule, std::string text) {
    session_.start(deliver(rule, std::move(text)));
}

Routine Requests::deliver(RetryRule rule, std::string text) {
    auto sending = send(rule, std::move(text));
    co_await sending;
}

bool Requests::may_retry(const RetryRule& rule) {
    if (++session_.error_count < rule.limit) return true;
    if (!rule.message.empty()) session_.show_error(rule.message);
    return false;
}

void Requests::log_address(const RetryRule& rule, std::string_view text) const {
    session_.scene.log(address_for_log(session_.scene.device().settings, rule.endpoint, text));
}

std::string meld_fields(const PlayerMeldClass& melds) {
    return Common::tagged("meldcards", Common::Card_List_CSV(melds.meldcards)) +
           Common::tagged("meldpoints", melds.points);
}

}  // namespace tresk
