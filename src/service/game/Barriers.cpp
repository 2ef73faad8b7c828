#include "service/game/Barriers.h"

#include <algorithm>

namespace tresk::service {

void Barriers::begin_hand() {
    for (Client& client : clients_.values) client.hand = {};
}

void Barriers::report_trick_ready(int seat, int trick) {
    clients_[seat].trick_ready = std::max(clients_[seat].trick_ready, trick);
}

// The notice names no hand. One from a client that cannot have got this far is the last hand's.
void Barriers::report_hand_ready(int seat) {
    Client& client = clients_[seat];
    if (client.hand.melded && is_at(seat, Stage::TrickGiven)) client.hand.finished = true;
}

bool Barriers::is_at(int seat, Stage stage) const {
    const Client& client = clients_[seat];
    if (!client.awaited) return true;
    switch (stage) {
        case Stage::Bidding:
            return client.hand.dealt && client.hand.ready_to_bid;
        case Stage::TrickReady:
            return client.trick_ready >= trick_;
        case Stage::TrickGiven:
            return client.trick_given >= trick_;
        case Stage::NextHand:
            return client.hand.finished;
    }
    return false;
}

std::vector<int> Barriers::behind(Stage stage) const {
    std::vector<int> seats;
    for (int seat : kSeats) {
        if (!is_at(seat, stage)) seats.push_back(seat);
    }
    return seats;
}

int Barriers::seats_at(Stage stage) const {
    return static_cast<int>(
        std::ranges::count_if(kSeats, [&](int seat) { return is_at(seat, stage); }));
}

Barriers::Verdict Barriers::poll_trick(int seat, int poll, bool digest_matches) {
    Client& client = clients_[seat];
    // The client reads one answer per poll. Were a second copy of a refused poll to pass, the
    // lead would be released to a client that is still waiting.
    if (poll <= client.last_refused_poll) return Verdict::Wait;
    if (all_at(Stage::TrickReady) && digest_matches) {
        client.trick_given = trick_;
        return Verdict::Pass;
    }
    client.last_refused_poll = poll;
    // Past the barrier, another digest means that the client's own last card is still on its way.
    const bool differs = all_at(Stage::TrickReady) && client.trick_given < trick_;
    return differs ? Verdict::Differs : Verdict::Wait;
}

}  // namespace tresk::service
