#pragma once

#include "online/CheckIn.h"

namespace tresk {

// The online table. It sets each hand up and deals it; from there its pieces hand over to one
// another, driven by the service's answers and messages:
//
//     deal -> Barriers -> Bidding -> Declaring -> (Barriers -> Tricks)... -> HandEnd
//          -> Barriers and the next hand, or Farewell
class OnlineGame final : public Behaviour {
  public:
    explicit OnlineGame(Scene& scene);

    void Start() override;
    void Update() override;

    // For those who watch a game: tests and the simulator.
    TableState& table() { return table_; }
    TableView& view() { return view_; }
    bool hand_ended() const { return session_.hand_ended; }
    bool game_over() const { return session_.game_over; }
    // A local seat, or 0 for a tie; nothing before the end of the game.
    std::optional<int> winner() const { return farewell_.winner(); }

  private:
    void load_game();
    void Reset();
    void next_hand();
    Routine Get_Game();
    void update_game(const Answer& answer);
    Routine deal_cards(int dealer);

    Scene& scene_;
    TableState table_;
    TableView view_;
    OnlineGameScene widgets_{scene_.canvas(), view_.objects};
    Session session_{view_, widgets_.ErrorPopup};
    Requests requests_{session_};

    Heartbeat heartbeat_{session_, requests_};
    Parity parity_{session_, requests_};
    Barriers barriers_{session_,
                       requests_,
                       parity_,
                       {.next_bid = [this] { bidding_.next_bid(); },
                        .next_trick = [this] { tricks_.next_trick(); },
                        .next_hand = [this] { next_hand(); }}};
    Social social_{session_, widgets_};
    Chat chat_{session_, requests_, widgets_.chat};
    Farewell farewell_{session_, requests_, heartbeat_, social_, widgets_};

    TurnClock clock_{session_};
    Robots robots_{session_, requests_, [this] { bidding_.next_bid(); }};
    HandEnd hand_end_{session_, requests_, {barriers_, chat_, farewell_}};
    Tricks tricks_{session_, requests_, {clock_, robots_, parity_, barriers_, hand_end_}};
    Declaring declaring_{
        session_, requests_, {clock_, robots_, barriers_, hand_end_}, widgets_.BestHand};
    Bidding bidding_{session_, requests_, clock_, robots_, declaring_};
    CheckIn check_in_{
        session_, requests_, {heartbeat_, bidding_, declaring_, tricks_, robots_, chat_, social_}};
};

}  // namespace tresk
