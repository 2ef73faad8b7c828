// The ways in which a game ends through the error popup.

#include "online/OnlineTest.h"

namespace tresk {
namespace {

using testing::HasSubstr;

// The popup's text for a game that could not be set up at all, because the hand or the stored
// players were unusable. The errors of a game already under way have texts of their own.
const std::string kNoTable = "Unable to connect to server.\nPlease try again later.";
const std::string kWentWrong = "Sorry, game ended. Something went wrong.";

// Puts a forged field in front of the genuine answer, so it hides a field of the same name while
// the rest stays intact. The lambda copies tag and value, because the fate is used long after the
// arguments are gone.
Fate with_field(const std::string& tag, const std::string& value) {
    // The readers take the first field of a name.
    return {
        .rewrite = [=](const std::string& answer) { return Common::tagged(tag, value) + answer; }};
}

// Ends in a comma so that a caller can append one more id: ids_below(3) gives "0,1,2,", and
// ids_below(47) + "0" gives 48 ids in which 0 comes twice and 47 is absent.
std::string ids_below(int count) {
    std::string ids;
    for (int id = 0; id < count; ++id) ids += std::to_string(id) + ",";
    return ids;
}

// Each block is well formed but holds a value outside its range, such as seat 4 at a table of
// three, next turn 0, or card 48 when the ids of a single deck end at 47. An error ends the game,
// so every block needs a party of its own.
TEST(Error, BadSeatsCardsAndSuitsInAMessageEndTheGame) {
    for (const std::string blocks : {
             "<bid><pos>4</pos><next_turn>1</next_turn><amount>20</amount></bid>",
             "<pass><pos>2</pos><next_turn>0</next_turn><passed>2</passed></pass>",
             "<trump><next_turn>1</next_turn><suit>Acorns</suit></trump>",
             "<trick><card>48</card></trick>",
             "<discard><next_turn>2</next_turn><cards>1,2,99</cards></discard>",
             "<chat><pos>-7</pos><text>Hello</text></chat>",
             "<replace><pos>1</pos><bot_id>2</bot_id><dn>Me</dn></replace>",
         }) {
        Party party(kAlone);
        party.sit_down();
        party[0].tell(blocks);
        party.world.run_for(6);
        EXPECT_EQ(party[0].error(), kServerError) << blocks;
    }
}

TEST(Error, ABadHandFromTheServiceIsNotDealt) {
    // The two damaged decks still have 48 entries, so a check of the length alone would let them
    // pass: one holds 0 twice, the other the unknown id 48. In the last case a complete deck is
    // followed by a surplus 0, which does no harm, and the hand is dealt without an error.
    const std::pair<Fate, std::string_view> cases[] = {
        {with_field("error", "2"), kServerError},
        {with_field("dealer", "4"), kServerError},
        {with_field("deck", ids_below(47) + "0"), kNoTable},
        {with_field("deck", ids_below(47) + "48"), kNoTable},
        {with_field("double_deck", "1"), kNoTable},
        {with_field("deck", ids_below(48) + "0"), ""},
    };
    for (const auto& [fate, error] : cases) {
        Party party(kAlone);
        // The fate must be in place before the party sits down, to meet the first fetch of the
        // hand.
        party[0].doom("get_game.php", fate);
        party.sit_down();
        party.world.run_for(4);
        EXPECT_EQ(party[0].error(), error);
        // A single deck of 48 less the three cards of the widow leaves 15 for each of three seats.
        // After an error the hand must still be empty, not partly dealt.
        EXPECT_EQ(party[0].table().seat(kUserSeat).hand.size(), error.empty() ? 15U : 0U);
    }
}

// The forged parity in every bid check drives the client to ask for a resynchronisation. Its
// answer then carries card 200, which must end the game instead of entering a hand.
TEST(Error, BadCardsInAResynchronisationEndTheGame) {
    Party party(kAlone);
    party[0].doom("check_ready_bid.php", with_field("parity_matches", "2"), kAlways);
    party[0].doom("request_sync.php", with_field("hand2", "3,200"));
    party.sit_down();
    party.world.run_for(15);
    EXPECT_EQ(party[0].error(), kServerError);
}

TEST(Error, DamagedPlayersLeadBackToTheMenu) {
    Party party(kAlone);
    party.sit_down();
    HeadlessApp& app = party[0].app;
    // The intact text is kept outside the loop, so that each kind of damage starts from it and not
    // from the previous damage.
    const std::string players = app.device.prefs.get_string(pref::kPlayers);
    // Nothing at all, a text cut off in the middle, and a complete text whose first position is 9,
    // which is no seat.
    for (const std::string& damaged : {std::string(), players.substr(0, players.size() / 2),
                                       "<local_position>9</local_position>" + players}) {
        app.device.prefs.set_string(pref::kPlayers, damaged);
        app.launch(scenes::kOnlineGame);
        party.world.run_for(5);
        EXPECT_EQ(party[0].error(), kNoTable);
        app.tap("ErrorPopup/OkButton");
        EXPECT_EQ(app.scene_name(), scenes::kMenu);
    }
}

TEST(Error, TheHeartbeatEndsTheGameWithADump) {
    struct Case {
        std::string answer;
        // The number of beats sent by the time the game ends. Errors 7 and 0 with a code end it at
        // the first beat, while error 4 is borne ten times and ends it at the eleventh.
        int beats;
        std::string error;
        std::string notes;
    };
    const Case cases[] = {
        {"<e>7</e>", 1, "Sorry, you have been removed from the game for inactivity.",
         "<notes>V11 Second Pulse Error 7</notes>"},
        {"<e>0</e><s>9</s>", 1,
         "Game ended...\nSorry, something went wrong and the game cannot continue...",
         "<notes>V11 Second Pulse Error Code 9</notes>"},
        {"<e>4</e>", 11, kWentWrong, "<notes>V11 Second Pulse Error 4</notes>"},
    };
    for (const Case& each : cases) {
        Party party(kAlone);
        Guest& ann = party[0];
        ann.doom("second_pulse.php", forged(each.answer), kAlways);
        party.sit_down();
        party.world.run_for(90);
        EXPECT_EQ(ann.error(), each.error);
        // The equality also shows that no beat goes out after the end, as 90 seconds would leave
        // time for many more than 11.
        EXPECT_EQ(std::ssize(ann.sent_to("second_pulse.php")), each.beats);
        EXPECT_THAT(ann.sent_to("send_game_dump.php").at(0).text, HasSubstr(each.notes));
    }
}

// The check-ins are answered but bring no message, and every heartbeat goes unanswered. The two
// looks at 124 and 126 seconds enclose the limit of 125.
TEST(Error, ASilentServiceIsGivenUpAfter125Seconds) {
    Party party(kThree);
    Guest& ann = party[0];
    ann.doom("m_check_in.php", forged("<e>0</e><mid>0</mid>"), kAlways);
    ann.doom("second_pulse.php", kLostAnswer, kAlways);
    party.sit_down();
    party.world.run_for(124);
    EXPECT_EQ(ann.error(), "");
    // One beat in 2 seconds makes about 62 in 124 seconds, so 55 leaves some room for delays.
    EXPECT_GT(ann.sent_to("second_pulse.php").size(), 55U) << "a lost beat is followed in 2 s";
    party.world.run_for(2);
    EXPECT_EQ(ann.error(), kWentWrong);
    EXPECT_THAT(ann.sent_to("send_game_dump.php").at(0).text,
                testing::ContainsRegex("<log>.*Got Game.*</log><notes>V11 Game Timed Out"));
}

// The 20 losses at the end of the deal count towards the same budget as the lost melds, so the
// tenth loss of the melds is the 30th of the hand and ends the game. With a budget for each
// request the melds would be sent more than ten times.
TEST(Error, AllRequestsOfAHandShareOneBudgetOfFailures) {
    Party party(kThree);
    Guest& ann = party[0];
    ann.doom("send_deal_finish.php", kLostRequest, 20);
    ann.doom("send_melds.php", kLostRequest, kAlways);
    party.sit_down();
    ASSERT_TRUE(party.play_until([&] { return ann.game().game_over(); }));
    EXPECT_EQ(ann.error(), kLostConnection);
    EXPECT_EQ(ann.sent_to("send_melds.php").size(), 10U);
}

// Two hands with 20 losses each make 40, more than the 30 that end a game within one hand. The
// game survives only because the count starts again.
TEST(Error, TheBudgetOfFailuresIsNewInEveryHand) {
    Party party(kThree);
    Guest& ann = party[0];
    ann.doom("send_melds.php", kLostRequest, 20);
    party.sit_down();
    ASSERT_TRUE(party.play_until([&] { return ann.game().hand_ended(); }));
    ann.doom("send_melds.php", kLostRequest, 20);
    // The first hand still counts as ended here, so waiting for the end of a hand at once would
    // succeed without the second being played. Going on to the next bid gets past that.
    EXPECT_TRUE(party.play_to(ann, Prompt::Bid));
    EXPECT_TRUE(party.play_until([&] { return ann.game().hand_ended(); }));
    EXPECT_EQ(ann.error(), "");
}

}  // namespace
}  // namespace tresk
