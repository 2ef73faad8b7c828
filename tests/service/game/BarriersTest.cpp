/*
 * Brings the clients to the points where they have to wait for one another: before the bidding,
 * before a trick and after a hand. A client sends a notice that it is ready and then polls, as a
 * rule with a digest of the cards as it knows them; the barrier is open when the answer reports
 * three ready and three matching. Notices and polls also come twice, late or out of order here,
 * which must neither open a barrier too early, nor deal twice, nor leave a client stuck.
 */
#include "core/Deal.h"
#include "service/game/GameFixture.h"

namespace tresk::service {
namespace {

class BarrierChecks : public GameFixture {
  protected:
    // As a client works it out from the game's answer.
    std::string deal_digest() {
        // A client gets only the deck and the dealer; it deals for itself, sorts each hand and
        // joins the hands in seat order. Another order of seats or cards would give another
        // digest.
        const std::string game = send(people().front(), "get_game.php");
        const CardList deck =
            Common::Card_List_From_CSV(get_xml_data(game, "deck"), full_deck(false)).cards;
        std::string text;
        for (const CardList& hand : work_out_deal(deck, get_xml_int(game, "dealer"), false).hands) {
            text += Common::Card_List_CSV(Common::customSort(hand, false, {}));
        }
        return Common::keyed_digest(kSalt, text);
    }
    // These ask as the first person at the table.
    std::string check_bid() {
        return send(people().front(), "check_ready_bid.php", tagged("p", deal_digest()));
    }
    bool hand_barrier_passes() {
        // Any text does as the digest, because this barrier opens without a matching one.
        return passes(send(people().front(), "check_ready_hand.php", tagged("p", "x")));
    }
};

TEST_F(BarrierChecks, TheBidBarrierOpensWhenAllHaveDealtAndAlwaysNamesTheOpener) {
    start();
    send(1, "send_deal_finish.php");
    send(1, "send_bid_ready.php");
    EXPECT_EQ(get_xml_int(check_bid(), "players_ready"), 1);
    report_deal();
    // Noted before the opener passes, since turn() then moves on while the barrier must go on
    // naming the same seat.
    const int opener = turn();
    send(opener, "send_pass.php");
    EXPECT_TRUE(passes(check_bid()));
    EXPECT_EQ(get_xml_int(check_bid(), "turn"), opener);
    EXPECT_FALSE(passes(send(1, "check_ready_bid.php", tagged("p", "00000000"))));
}

TEST_F(BarrierChecks, WithRobotsTheBiddingWaitsForTheMastersSecondHeartbeat) {
    // Seats 1 and 3 are robots, so the only person, in seat 2, is their master.
    start({1, 12, 2});
    report_deal();
    EXPECT_EQ(get_xml_int(send(2, "second_pulse.php"), "b"), 2);
    send(2, "second_pulse.php");
    EXPECT_FALSE(passes(check_bid())) << "that was one beat arriving twice";
    // The clock is moved by hand, because wait() would send heartbeats of its own.
    now += 6s;
    send(2, "second_pulse.php");
    EXPECT_TRUE(passes(check_bid()));
}

TEST_F(BarrierChecks, TrickBarriersCountNoticesByTheirNumber) {
    open();
    play_until_tricks();
    // Seat 1's notice comes twice but counts once, so only two seats are ready.
    for (int seat : {1, 1, 2}) send(seat, "send_trick_ready.php", tagged("s", 1));
    EXPECT_FALSE(pass_trick_barrier(1));
    send(3, "send_trick_ready.php", tagged("s", 1));
    // pass_trick_barrier() counts its polls up, so stepping back repeats the last number. The
    // repeat is refused like its original, although all three are ready by now.
    --polls[1];
    EXPECT_FALSE(pass_trick_barrier(1)) << "nobody reads the answer to a copy of a refused poll";

    for (int seat : kSeats) {
        // The trick may start only when all three have passed the barrier, not as soon as all have
        // sent their notices.
        EXPECT_LT(get_xml_int(send(1, "check_trick_start.php"), "players_ready"), 3);
        EXPECT_TRUE(pass_trick_barrier(seat, deal_digest()));
    }
    EXPECT_EQ(get_xml_int(send(1, "check_trick_start.php"), "players_ready"), 3);
    --polls[3];
    EXPECT_TRUE(pass_trick_barrier(3, deal_digest())) << "its answer may have been lost";

    for (int card = 0; card < 3; ++card) play_card();
    // Copies of the first trick's notices must not count for the second.
    for (int seat : kSeats) send(seat, "send_trick_ready.php", tagged("s", 1));
    EXPECT_FALSE(pass_trick_barrier(1));
    for (int seat : kSeats) send(seat, "send_trick_ready.php", tagged("s", 2));
    // The digest of the deal was right before the first trick; now that cards have been played,
    // only one of the present hands matches.
    EXPECT_FALSE(pass_trick_barrier(1, deal_digest()));
    EXPECT_TRUE(pass_trick_barrier(1));
}

TEST_F(BarrierChecks, AResynchronisationGivesTheTableAsItWasAtTheBarrier) {
    open();
    play_until_tricks();
    pass_trick_barriers();
    for (int card = 0; card < 3; ++card) play_card();
    const TableState before_lead = hand().table();
    for (int seat : kSeats) send(seat, "send_trick_ready.php", tagged("s", 2));
    // The lead comes in before seat 2 asks, so the table has moved on. The answer must still
    // describe the state before it, or the digest that seat 2 makes from it would not match at the
    // barrier.
    play_card();

    const std::string sync = send(2, "request_sync.php");
    std::string hands;
    for (int seat : kSeats) {
        const std::string number = std::to_string(seat);
        hands += get_xml_data(sync, "hand" + number);
        EXPECT_EQ(get_xml_int(sync, "trick_points" + number), before_lead.seat(seat).trickpoints);
        EXPECT_EQ(get_xml_int(sync, "meld_points" + number), before_lead.seat(seat).melds.points);
    }
    EXPECT_EQ(get_xml_int(sync, "turn"), before_lead.turn);
    EXPECT_TRUE(pass_trick_barrier(2, Common::keyed_digest(kSalt, hands)));
}

TEST_F(BarrierChecks, TheHandBarrierDealsOnceAndIgnoresLateNotices) {
    open(kThreePeople, {.points_to_win = 500});
    const auto all_ready = [&] {
        for (int seat : kSeats) send(seat, "send_hand_ready.php");
    };
    play_until_tricks();
    play_out_hand();
    EXPECT_FALSE(hand_barrier_passes());
    // These notices deal the next hand, and the same ones again must not deal another, so
    // get_game.php has to give the same answer both times.
    all_ready();
    const std::string deal = send(1, "get_game.php");
    all_ready();
    EXPECT_TRUE(hand_barrier_passes());
    EXPECT_EQ(send(1, "get_game.php"), deal);

    report_deal();
    // Notices for the hand before are not carried over to this one.
    EXPECT_FALSE(hand_barrier_passes());
    // A bid of 400 ends in a surrender once trump is named, so this hand reaches its end without a
    // trick being played.
    bid_and_win(400);
    send(turn(), "send_discard.php", first_cards_of_bidder());
    send(turn(), "send_trump.php", tagged("trump", "Hearts"));
    ASSERT_TRUE(hand().table().surrendered);
    all_ready();
    EXPECT_FALSE(hand_barrier_passes()) << "no client has shown its melds yet";
    report_melds();
    all_ready();
    EXPECT_TRUE(hand_barrier_passes());
}

TEST_F(BarrierChecks, TheLastCardOfAHandMayArriveAfterTheNoticesOfItsEnd) {
    open(kThreePeople, {.points_to_win = 500});
    play_until_tricks();
    // A hand may end early when the remaining tricks are claimed, so hands are played until one
    // reaches its last trick.
    while (!hand().in_last_trick()) {
        pass_trick_barriers();
        if (hand().phase() == Phase::Tricks) {
            for (int card = 0; card < 3; ++card) play_card();
        } else {  // claimed: try the next hand
            for (int seat : kSeats) send(seat, "send_hand_ready.php");
            report_deal();
            play_until_tricks();
        }
    }
    pass_trick_barriers();
    play_card();
    play_card();
    for (int seat : kSeats) send(seat, "send_hand_ready.php");
    // Seat and card are noted before sending, because turn() and legal_card() go by the table,
    // which the card changes. The repeat below has to be the very same call.
    const int last = turn();
    const std::string card = legal_card();
    EXPECT_EQ(status(last, "send_trick.php", card), 0);
    wait(1s);
    EXPECT_TRUE(hand_barrier_passes());
    EXPECT_EQ(status(last, "send_trick.php", card), 0);
}

}  // namespace
}  // namespace tresk::service
