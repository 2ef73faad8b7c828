#include <algorithm>

#include "core/Common.h"
#include "service/game/Answers.h"
#include "service/game/Game.h"

namespace tresk::service {
namespace {

using Stage = Barriers::Stage;

// A closed barrier may have other reasons than the count, which must then stay short of three.
std::string closed(int players_ready) {
    return answers::waiting(std::min(players_ready, kSeatCount - 1));
}

}  // namespace

std::string Game::send_deal_finish(const GameRequest& request) {
    barriers_.report_deal(request.seat);
    advance(request.now);
    return answers::ok();
}

std::string Game::send_bid_ready(const GameRequest& request) {
    barriers_.report_bid_ready(request.seat);
    advance(request.now);
    return answers::ok();
}

std::string Game::send_trick_ready(const GameRequest& request) {
    const int trick = Common::get_xml_int(request.text, "s");
    // A client can be one trick ahead: its own last card may still be on its way.
    if (trick < 1 || trick > barriers_.trick() + 1) {
        return answers::status(answers::Status::Refused);
    }
    barriers_.report_trick_ready(request.seat, trick);
    return answers::ok();
}

std::string Game::send_hand_ready(const GameRequest& request) {
    if (hand_.phase() == Phase::Over || hand_.in_last_trick()) {
        barriers_.report_hand_ready(request.seat);
        advance(request.now);
    }
    return answers::ok();
}

// The check names no user, so the barrier cannot know who has passed it: it stays open all hand.
std::string Game::check_ready_bid(const GameRequest& request) {
    if (!bidding_opened_) return closed(barriers_.seats_at(Stage::Bidding));
    const bool matches = Common::get_xml_data(request.text, "p") == deal_digest_;
    return answers::barrier(matches, turn_id_, hand_.as_dealt().turn);
}

std::string Game::check_ready_trick(const GameRequest& request) {
    const int poll = Common::get_xml_int(request.text, "s");
    if (poll < 0) return answers::status(answers::Status::Refused);
    if (tricks_announced_ == 0) return closed(0);
    // Clients take no digest between the deal and the end of the first trick, unless they resync.
    const std::string digest = Common::get_xml_data(request.text, "p");
    const bool matches =
        digest == trick_digest_ || (tricks_announced_ == 1 && digest == deal_digest_);
    const Barriers::Verdict verdict = barriers_.poll_trick(request.seat, poll, matches);
    if (verdict == Barriers::Verdict::Wait) return closed(barriers_.seats_at(Stage::TrickReady));
    return answers::barrier(matches, turn_id_, hand_.before_trick().turn);
}

std::string Game::check_trick_start(const GameRequest&) {
    return answers::waiting(barriers_.seats_at(Stage::TrickGiven));
}

// Open from the new deal until everyone has laid it out, and so has surely passed.
std::string Game::check_ready_hand(const GameRequest&) {
    if (hand_number_ == 1 || bidding_opened_) return closed(barriers_.seats_at(Stage::NextHand));
    return answers::barrier(true, turn_id_, hand_.as_dealt().turn);
}

// The table as it was at the barrier where this client waits, however far the others have got.
std::string Game::request_sync(const GameRequest& request) {
    const bool at_trick =
        tricks_announced_ > 1 ||
        (tricks_announced_ == 1 && barriers_.is_at(request.seat, Stage::TrickReady));
    return answers::sync(at_trick ? hand_.before_trick() : hand_.as_dealt(), turn_id_);
}

}  // namespace tresk::service
