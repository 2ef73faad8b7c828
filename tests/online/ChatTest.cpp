/*
 * Follows chat lines from their choice at the end of a hand, through the service, to the speaker's
 * seat on the other tables. The lines offered depend on how the hand went and belong to a fixed
 * set; a text outside that set is not drawn. The tests of the pace call send_chat.php directly and
 * read its error field, where 0 means taken and 2 refused.
 */
#include "online/OnlineTest.h"

namespace tresk {
namespace {

using Common::get_xml_int;
using Common::tagged;

TEST(Chat, TheLinesFitTheOutcomeOfTheHand) {
    // The points go to the bidder, where 1 is the user's own seat. Of the lines offered, the first
    // and the last are compared.
    struct Case {
        int bidder, bid, meld, tricks;
        std::string_view first, last;
        bool double_deck = false;
        bool surrendered = false;
    };
    // Many rows lie on either side of a limit. At a bid of 30, seat 2 gets So close for 10 + 17,
    // three short; Nice try for 10 + 10, ten short; and Ouch, that hurts for 10 + 9. A meld of 30
    // covers that bid alone, yet 11 and 10 trick points give different lines. A meld of 40 without
    // trick points gets the lines of a near miss although the bid is 20. The last line can also
    // depend on which opponent bid.
    const Case cases[] = {
        {1, 25, 10, 25, "Sweet!", "Acorns all the way"},
        {1, 30, 8, 22, "Cheers!", "Not too shabby"},
        {1, 30, 12, 18, "Phew...", "Just made it..."},
        {1, 30, 31, 5, "Woo Hoo!", "Got Lucky"},
        {1, 30, 30, 11, "I'll take it", "Thanks!"},
        {1, 30, 30, 10, "Cheers!", "Got Lucky"},
        {1, 35, 20, 25, "Cheers!", "Got Lucky", true},
        {1, 50, 4, 2, "Rats!", "#$%@!", false, true},
        {1, 30, 10, 16, "Shoot!", "Should have passed"},
        {2, 30, 10, 17, "So close", "Nice try"},
        {2, 20, 40, 0, "So close", "Nice try"},
        {2, 30, 10, 10, "Nice try", "That hurts"},
        {2, 30, 10, 9, "Ouch, that hurts", "Better luck soon"},
        {3, 30, 10, 9, "Ouch, that hurts", "Tough break"},
        {2, 60, 65, 10, "Congratulations", "Nice hand", true},
        {3, 60, 65, 10, "Congratulations", "What the #$%@!", true},
    };
    for (const Case& each : cases) {
        TableState table{.rules = {.double_deck = each.double_deck},
                         .trump = Suit::Clubs,
                         .current_bid = each.bid,
                         .high_bidder = each.bidder,
                         .surrendered = each.surrendered};
        table.bidder().melds.points = each.meld;
        table.bidder().trickpoints = each.tricks;
        const ChatLines lines = chat_lines(table);
        EXPECT_EQ(std::pair(lines.front(), lines.back()), std::pair(each.first, each.last));
        // A line offered here but absent from the fixed set could be tapped and would then not be
        // drawn, so those in the middle are checked too.
        for (std::string_view line : lines) EXPECT_TRUE(is_chat_line(line)) << line;
    }
    // These are the numbers of the first case above, whose last line goes with clubs. The other
    // suits must also lead to lines of the set.
    for (const Suit trump : kSuits) {
        TableState table{.trump = trump, .current_bid = 25, .high_bidder = 1};
        table.bidder().melds.points = 10;
        table.bidder().trickpoints = 25;
        EXPECT_TRUE(is_chat_line(chat_lines(table).back())) << chat_lines(table).back();
    }
}

TEST(Chat, ALineShowsAtTheSpeakersSeatOnEveryTable) {
    Party party(kThree);
    party.sit_down();
    HeadlessApp& ann = party[0].app;
    ASSERT_TRUE(party.play_until(
        [&] { return served_game(party).hand().phase() == service::Phase::Over; }));
    // The service ends the hand before Ann's app has heard of it, so her buttons are waited for
    // separately.
    ASSERT_TRUE(party.world.run_until([&] { return ann.find("Chat_Buttons"); }));
    // Read before the tap, which removes the buttons.
    const std::string line = ann.text_of("Chat_Button2");
    ann.tap("Chat_Button2");
    EXPECT_FALSE(ann.find("Chat_Buttons"));
    EXPECT_EQ(ann.text_of("PlayerPanel/ChatText/Text"), line);

    party.world.run_for(1.5);
    // Seats are counted from each user, so Ann is the second opponent for one guest and the first
    // for the other.
    EXPECT_EQ(party[1].app.text_of("Opponent2Panel/ChatText/Text"), line);
    EXPECT_EQ(party[2].app.text_of("Opponent1Panel/ChatText/Text"), line);
    // Now 3.6 seconds after the tap, the line has left the seat but stays in the log.
    party.world.run_for(2.1);
    EXPECT_FALSE(ann.find("ChatText"));
    party[1].app.tap("GameLogButton");
    EXPECT_TRUE(party[1].app.shows("Ann: " + line));
}

// Whatever else a modified app gets through, it is not drawn.
TEST(Chat, OnlyTheAppsOwnLinesAreShown) {
    // The match is exact: a right-to-left override in front, a zero-width space inside or a small
    // first letter is enough to keep a line off the table.
    const std::pair<std::string, bool> cases[] = {
        {"Nice try", true},        {std::string(24, 'a'), false}, {std::string(25, 'a'), false},
        {"\u202ENice try", false}, {"Nice\u200Btry", false},      {"nice try", false},
    };
    for (const auto& [text, shown] : cases) {
        Party party(kAlone);
        party.sit_down();
        party[0].tell("<chat><pos>2</pos><text>" + text + "</text></chat>");
        EXPECT_EQ(party.world.run_until([&] { return party[0].app.find("ChatText"); }, 6), shown)
            << text;
    }
}

// Lines beyond the pace are refused at once; those taken never hold up a move.
TEST(Chat, OnePersonsLinesArePacedAndNeverHoldUpTheirNextMove) {
    Party party(kThree);
    party.sit_down();
    Guest& talker = on_turn(party);
    // The onlooker is whichever of the first two guests is not on turn.
    Guest& host = party[0].user.id == talker.user.id ? party[1] : party[0];
    ASSERT_TRUE(party.play_to(talker, Prompt::Bid));
    const auto& lines = every_chat_line();
    ASSERT_GT(lines.size(), 42U) << "each line differs from the last";
    const auto say = [&](int line) {
        const std::string fields =
            tagged("game_id", Party::kGameId) + talker.user.user_id() + tagged("chat", lines[line]);
        return get_xml_int(party.service.call("send_chat.php", fields), "error");
    };
    std::vector<int> statuses;
    // No time passes between these calls, so all forty fall into one moment: five are taken and 35
    // refused. The second that follows makes room for one more, which is why 41 is taken and 42 is
    // not.
    for (int line = 1; line <= 40; ++line) statuses.push_back(say(line));
    EXPECT_EQ(std::ranges::count(statuses, 0), 5);
    EXPECT_EQ(std::ranges::count(statuses, 2), 35);
    party.world.run_for(1);
    EXPECT_EQ(say(41), 0);
    EXPECT_EQ(say(42), 2);

    talker.app.tap("Bid_Button");
    const int bid = talker.table().current_bid;
    const Micros sent = party.world.now();
    // Someone else may have raised before the onlooker sees this bid, hence at least and not
    // equal.
    ASSERT_TRUE(party.world.run_until([&] { return host.table().current_bid >= bid; }, 10));
    EXPECT_LT(party.world.now() - sent, kSecond);

    ASSERT_TRUE(party.world.run_until([&] { return host.app.shows(lines[41]); }, 5));
}

// A line sent again, as by an app that lost the answer, is answered as it was the first time.
TEST(Chat, ARepeatedLineIsAnsweredAsTheFirstAndSpendsNoPace) {
    Party party(kThree);
    party.sit_down();
    const Guest& talker = party[0];
    const auto say = [&](const std::string& line) {
        const std::string fields =
            tagged("game_id", Party::kGameId) + talker.user.user_id() + tagged("chat", line);
        return get_xml_int(party.service.call("send_chat.php", fields), "error");
    };
    // Six sends are more than the five that the pace allows at once, yet each is answered with 0,
    // and a new line still finds room after them.
    for (int sent = 1; sent <= 6; ++sent) EXPECT_EQ(say("Nice try"), 0) << sent;
    EXPECT_EQ(say("Well done"), 0);
}

}  // namespace
}  // namespace tresk
