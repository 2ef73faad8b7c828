/*
 * Sends moves as the clients do and checks the answers, the table and the messages that reach the
 * other seats at check-in. Clients repeat calls whose answer they missed, so a repeat has to
 * succeed without a second effect, while a wrong move must leave the table untouched. In the error
 * field 0 stands for accepted, 1 for come again and higher numbers for a refusal. Delays are
 * measured on the fixture's clock, which stands still between sends.
 */
#include "core/TrickRules.h"
#include "service/game/GameFixture.h"

namespace tresk::service {
namespace {

using ::testing::HasSubstr;
using Moves = GameFixture;

TEST_F(Moves, AMessageIsRepeatedUntilConfirmedAndNeverGoesBackToItsSender) {
    open();
    const int first = turn(), second = next_turn(first), third = next_turn(second);
    send(first, "send_bid.php", tagged("bid", 22));
    send(second, "send_pass.php");

    // `m` is the last message the client has seen. With 0 it gets the bid, and then the bid again,
    // though the pass is waiting behind it; only 1 confirms the first message and brings the
    // second.
    const std::string bid = send(third, "m_check_in.php", tagged("m", 0));
    EXPECT_EQ(get_xml_data(bid, "bid"),
              tagged("pos", first) + tagged("next_turn", second) + tagged("amount", 22));
    EXPECT_THAT(bid, Not(HasSubstr("<pass>")));
    EXPECT_EQ(send(third, "m_check_in.php", tagged("m", 0)), bid);
    EXPECT_EQ(get_xml_int(send(third, "m_check_in.php", tagged("m", 1)), "passed"), 1);

    const GameTime answered = now;
    // The opener is not told of its own bid, so its first message is the pass, and after that
    // nothing is left for it.
    EXPECT_THAT(await_message(first), HasSubstr("<pass>"));
    EXPECT_GE(now - answered, 2s) << "a later call must not overtake the answer to one's own";
    EXPECT_EQ(await_message(first, 5s), "");
}

TEST_F(Moves, TheBotMasterHearsOfItsOwnRobotsMoves) {
    open({11, 1, 2});
    // If the person opens, a bid hands the turn to a robot, whose pass can then be sent.
    if (turn() == 1) send(1, "send_bid.php", tagged("bid", 20));
    const int robot = turn();
    // The master's own client sends this pass, but in the robot's name, so it is still news for
    // the master's seat.
    send(robot, "send_pass.php");
    EXPECT_EQ(get_xml_int(await_message(1), "pos"), robot);
}

class Holds : public GameFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(Holds, MessagesWaitForTheClientsAnimations) {
    const bool double_deck = GetParam();
    open(kThreePeople, {.double_deck = double_deck});
    const int bidder = turn(), watcher = next_turn(bidder), last_to_pass = next_turn(watcher);
    play_until_tricks();
    play_card();
    // How long the clients show the widow and the burying of the discard, which takes longer with
    // two decks.
    const GameTime widow = double_deck ? 5300ms : 4300ms, burying = double_deck ? 2700ms : 1800ms;

    const auto time_until = [&](int seat, const char* block) {
        // A wait begins when the one before it ended. The clock has already run on for the last to
        // pass, and still the watcher's gaps must be full ones, so a hold runs from the message
        // delivered before and not from the move itself.
        const GameTime since = now;
        EXPECT_THAT(await_message(seat), HasSubstr(block));
        return now - since;
    };
    // This seat's own pass ended the bidding, so it is the answer, not a message, that sets off
    // the widow on its client. The time allowed for that answer therefore comes on top of the
    // hold.
    EXPECT_GT(time_until(last_to_pass, "<bid>"), kAnswerTimeOut + widow);
    time_until(watcher, "<bid>");
    time_until(watcher, "<cb>20</cb>");
    EXPECT_GT(time_until(watcher, "<discard>"), widow);
    EXPECT_GT(time_until(watcher, "<trump>"), burying);

    EXPECT_EQ(await_message(watcher), "") << "the lead waits for the trick barrier";
    // The lead was sent long ago, so it comes with the first check-in after the barrier.
    pass_trick_barriers();
    EXPECT_THAT(check_in(watcher), HasSubstr("<trick>"));
}

INSTANTIATE_TEST_SUITE_P(BothDecks, Holds, ::testing::Bool());

TEST_F(Moves, ARepeatedCallGetsItsFirstAnswerUntilTheClientHasHeardOfALaterOne) {
    open();
    const int first = turn(), second = next_turn(first), third = next_turn(second);
    const std::string answer = send(first, "send_bid.php", tagged("bid", 20));
    send(second, "send_bid.php", tagged("bid", 21));
    send(third, "send_pass.php");
    // A copy of the opener's call that arrives after two other moves. It gets the first answer
    // word for word, and the bid stays at 21 instead of falling back to 20.
    EXPECT_EQ(send(first, "send_bid.php", tagged("bid", 20)), answer);
    EXPECT_EQ(hand().table().current_bid, 21);

    send(first, "send_bid.php", tagged("bid", 22));
    send(second, "send_bid.php", tagged("bid", 23));
    drain();
    // The four are the bids of 20, 21, 22 and 23; the seat's own pass is not among them.
    EXPECT_EQ(last_mid[third], 4);
    // The opener has by now heard of the 23, so its first answer would be out of date. The call
    // still succeeds, but names as next a seat that can no longer bid.
    const std::string late_bid = send(first, "send_bid.php", tagged("bid", 22));
    EXPECT_EQ(get_xml_int(late_bid, "error"), 0);
    EXPECT_EQ(get_xml_int(late_bid, "next_turn"), third) << "a seat that has passed";
    const std::string late_pass = send(third, "send_pass.php");
    EXPECT_EQ(get_xml_int(late_pass, "next_turn"), third);
    // Two passes would tell the client that the bidding is over.
    EXPECT_LT(get_xml_int(late_pass, "passed"), 2);
}

TEST_F(Moves, RepeatsSucceedAndMakeNoMessage) {
    open();
    const int bidder = turn(), watcher = next_turn(bidder);
    bid_and_win();
    const std::string cards = first_cards_of_bidder();
    // The second call of a pair, or a whole later pair, may carry other fields, such as no cards
    // or Spades. It is answered as a repeat, and what was accepted first stands.
    const auto twice = [&](const char* endpoint, const std::string& fields) {
        EXPECT_EQ(status(bidder, endpoint, fields), 0) << endpoint;
        EXPECT_EQ(status(bidder, endpoint, fields), 0) << endpoint;
    };
    twice("send_discard.php", cards);
    twice("send_discard.php", tagged("cards", ""));
    twice("send_trump.php", tagged("trump", "Clubs"));
    twice("send_trump.php", tagged("trump", "Spades"));
    // The 999 points claimed here are ignored; the record checked below holds those the service
    // counted.
    twice("send_melds.php", tagged("meldpoints", 999));
    pass_trick_barriers();
    twice("send_trick.php", legal_card());
    twice("send_chat.php", tagged("chat", "#$%@!"));

    drain();
    EXPECT_EQ(last_mid[watcher], 6) << "bid, pass, discard, trump, card and chat";
    EXPECT_EQ(hand().table().trump, Suit::Clubs);
    ASSERT_EQ(melds.size(), 1);
    EXPECT_EQ(melds[0].points, hand().table().bidder().melds.points);
    // The fixture calls only the first meld a best hand, so the bidder's repeat still gets its 1,
    // while the watcher, second to report, gets 0.
    EXPECT_EQ(get_xml_int(send(bidder, "send_melds.php"), "bh"), 1);
    EXPECT_EQ(get_xml_int(send(watcher, "send_melds.php"), "bh"), 0);
}

TEST_F(Moves, WrongMovesChangeNothing) {
    start();
    const int bidder = turn(), other = next_turn(bidder);
    const auto refused = [&](int seat, const char* endpoint, const std::string& fields) {
        const TableState before = hand().table();
        // Above 1, because 1 would ask the client to send the same move again.
        EXPECT_GT(status(seat, endpoint, fields), 1) << endpoint << fields;
        EXPECT_EQ(hand().table(), before) << endpoint << fields;
    };
    refused(bidder, "send_bid.php", tagged("bid", 20));  // the others are still dealing
    report_deal();
    // The minimum is 20. 2000000000 still fits into an int, so it has to be refused as a bid and
    // not merely as an unreadable number.
    for (const char* amount : {"19", "-5", "2000000000", "x", ""}) {
        refused(bidder, "send_bid.php", tagged("bid", amount));
    }
    refused(other, "send_bid.php", tagged("bid", 25));
    refused(other, "send_pass.php", "");
    refused(bidder, "send_trump.php", tagged("trump", "Clubs"));
    refused(bidder, "send_chat.php", tagged("chat", "<pass>"));
    refused(bidder, "send_chat.php", tagged("chat", std::string(25, 'a')));

    bid_and_win();
    const CardList own = hand().table().bidder().hand;
    const PlayingCard foreign = hand().table().seat(other).hand[0];
    // Too few cards, the same card twice, and a card from another hand.
    for (const CardList& cards : {CardList{own[0], own[1]}, CardList{own[0], own[0], own[1]},
                                  CardList{own[0], own[1], foreign}}) {
        refused(bidder, "send_discard.php", tagged("cards", Common::Card_List_CSV(cards)));
    }
    refused(other, "send_discard.php", first_cards_of_bidder());
    send(bidder, "send_discard.php", first_cards_of_bidder());
    refused(bidder, "send_trump.php", tagged("trump", "Acorns"));
    send(bidder, "send_trump.php", tagged("trump", "Clubs"));

    // In turn: another seat's card, one just discarded, the first number past a deck of 48, one
    // that would pass for own[3] if it were cut to a byte, and a negative one.
    for (int card : {int{foreign.id}, int{own[0].id}, 48, 256 + own[3].id, -1}) {
        refused(bidder, "send_trick.php", tagged("card", card));
    }
    play_card();
    refused(bidder, "send_trick.php", tagged("card", hand().table().bidder().hand[0].id));
    const CardList held = hand().table().seat(other).hand;
    // Tries each card that the follower holds but may not play on this lead.
    for (PlayingCard card : held) {
        if (Common::contains(legal_tricks(hand().table(), held), card)) continue;
        refused(other, "send_trick.php", tagged("card", card.id));
    }
    // User 99 comes with a key that fits, but has no seat. The card is a legal one, so only the
    // sender can be the reason for the refusal.
    users[other] = 99;
    refused(other, "send_trick.php", legal_card());
}

TEST_F(Moves, APersonMovesForNobodyElseAndOnlyTheMasterForTheRobot) {
    open({11, 12, 1});
    const auto pass_as = [&](int user_id, int key_of_user) {
        // Put together by hand, because send() would pick the key that belongs to the user.
        const std::string request = tagged("game_id", kGameId) + tagged("user_id", user_id) +
                                    tagged("sk", "key" + std::to_string(key_of_user));
        return get_xml_int(games.answer("send_pass.php", request, now), "error");
    };
    const TableState before = hand().table();
    EXPECT_EQ(pass_as(11, 12), 7);
    EXPECT_EQ(pass_as(12, 11), 7);
    EXPECT_EQ(pass_as(1, 12), 7) << "only the master speaks for the robot";
    EXPECT_EQ(hand().table(), before);
    // The robot need not be on turn, so the pass may still fail for another reason; what counts is
    // that the key is no longer the obstacle.
    EXPECT_NE(pass_as(1, 11), 7);
}

TEST_F(Moves, ACardThatOvertakesTheOneBeforeIsToldToComeAgain) {
    open();
    play_until_tricks();
    const int follower = next_turn(turn());
    const std::string early = tagged("card", hand().table().seat(follower).hand[0].id);
    // Nobody has led yet, so the card is early rather than wrong: the answer is 1, and the card is
    // not kept for later.
    EXPECT_EQ(status(follower, "send_trick.php", early), 1);
    EXPECT_TRUE(hand().table().trickcards.empty());
}

TEST_F(Moves, WhoWinsTheBiddingWithoutABidPlaysAtTheMinimumAndHasNoBidFlag) {
    open();
    // Two passes leave one seat, which gets the bid at the minimum of 20 without having said a
    // word. player_bid stays false, which tells this from a real bid of 20.
    send(turn(), "send_pass.php");
    const std::string answer = send(turn(), "send_pass.php");
    EXPECT_EQ(get_xml_int(answer, "passed"), 2);
    EXPECT_EQ(get_xml_int(answer, "next_turn"), hand().table().deal_turn);
    EXPECT_EQ(hand().table().current_bid, 20);
    EXPECT_FALSE(hand().table().bidder().player_bid);
}

TEST_F(Moves, AWholeGameIsScoredByTheServiceAndRecordedOnce) {
    open(kThreePeople, {.points_to_win = 60});
    while (true) {
        play_until_tricks();
        play_out_hand();
        int trick_points = 0;
        for (const Seat& seat : hand().table().seats) trick_points += seat.trickpoints;
        // The three seats share 25 trick points in every hand here, however the tricks fell.
        EXPECT_EQ(trick_points, 25);
        // A copy, because the last notice deals the next hand and the table is then a new one.
        const TableState ended = hand().table();
        for (int seat : kSeats) send(seat, "send_hand_ready.php");
        if (!results.empty()) break;

        const std::string next = send(1, "get_game.php");
        EXPECT_EQ(get_xml_int(next, "team2_score"), ended.seat(2).score);
        EXPECT_EQ(get_xml_int(next, "dealer"), next_turn(ended.deal_turn));
        report_deal();
    }
    // Each client names itself the winner, but the result was recorded from the service's own
    // score before these calls, and it stays the only one. `winner` counts seats from 1, hence the
    // - 1 below.
    for (int seat : kSeats) send(seat, "send_game_finish.php", tagged("winner1", seat));
    ASSERT_EQ(results.size(), 1);
    EXPECT_GE(results[0].seats.at(results[0].winner - 1).score, 60);
    EXPECT_EQ(games.game_of(11), std::nullopt);

    // Leaving after the end is no abandonment.
    quit(1);
    EXPECT_TRUE(abandoned.empty());
    EXPECT_NE(await_message(2), "") << "a slower client is still served";
    while (!await_message(2).empty()) {
    }
    EXPECT_EQ(await_message(2, 130s), "") << "nothing restarts its give-up clock";
}

}  // namespace
}  // namespace tresk::service
