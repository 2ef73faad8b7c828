/*
 * Feeds finished games, melds and abandonments into the ledger's records and reads ratings, counts
 * and best hands back through the pages that clients call. A record is first kept in memory;
 * ledger.save() writes it to the database and throws when the disk refuses, and the record then
 * goes on waiting. Some tests make the database fail on purpose, by renaming a table or setting
 * SQLite's query_only, to tell what rests in memory from what is on disk.
 */
#include "service/ServiceTest.h"
#include "service/Subjects.h"

namespace tresk::service {
namespace {

class StatisticsTest : public ServiceTest {
  protected:
    int stat(const TestUser& user, const char* tag) {
        return get_xml_int(call("get_user_stats.php", user.u()), tag);
    }
    std::string leaders(const char* block) {
        return get_xml_data(rig.get("/apps/get_leaders.php").body, block);
    }

    Ledger& ledger = rig.service.subjects().ledger;
    // Made from `ledger`, so it has to be declared after it.
    GameRecords games = ledger.game_records();
};

TEST_F(StatisticsTest, TheWinnerTakesWhatTheLosersLose) {
    // `winner` is a seat counted from 1, so 2 is Ann, who takes 10 points from each of the others:
    // 1000 + 10 + 10 = 1020. The next game's 0 means that nobody won, and it counts neither as a
    // win nor as a loss.
    games.finished({.seats = {{{bob.id}, {ann.id}, {cy.id}}}, .winner = 2});
    games.finished({.seats = {{{bob.id}, {ann.id}, {cy.id}}}, .winner = 0});
    ledger.save();
    // A second save must find nothing left to write; applied twice, the win would give Ann two
    // wins and about 1040 points.
    ledger.save();
    EXPECT_EQ(call("get_user_stats.php", ann.u()),
              "<error>0</error><rating>1020</rating><wins>1</wins><losses>0</losses>"
              "<trend>-1</trend><abandoned>0</abandoned><penalties>0</penalties>");
    EXPECT_EQ(stat(bob, "rating"), 990);
    EXPECT_EQ(stat(bob, "losses"), 1);

    // Cy, at 990, beats Ann at 1020, so she loses 11 instead of 10. For Cy to stand above her 1009
    // on the list both losses have to reach him, as 990 + 11 alone would be 1001.
    rig.record_win(cy.id, ann.id, bob.id);
    EXPECT_EQ(stat(ann, "rating"), 1009) << "an upset costs more";
    // Without a game the newcomer stays off the list, although a starting 1000 would rank between
    // Ann and Bob.
    rig.sign_up("Newcomer");
    EXPECT_THAT(column(leaders("top_rated"), "u"), ElementsAre(cy.id, ann.id, bob.id));
}

TEST_F(StatisticsTest, PointsPassOnlyBetweenPeople) {
    // Users 1 and 2 are robots. Ann's and Bob's ratings and games after each result.
    const struct {
        std::array<int, 3> seats;
        int winner;
        std::array<int, 4> ann_bob;  // rating, games, rating, games
    } results[]{
        {{ann.id, 1, 2}, 1, {1000, 0, 1000, 0}},
        {{ann.id, bob.id, 1}, 3, {1000, 0, 1000, 0}},
        {{1, ann.id, bob.id}, 2, {1010, 1, 990, 1}},
    };
    // The results add up in one database, and as the first two change nothing, the third still
    // starts from 1000 each. There Ann beats robot 1 and Bob but gains only Bob's 10 points, since
    // a robot has none to give.
    for (const auto& [seats, winner, ann_bob] : results) {
        games.finished({.seats = {{{seats[0]}, {seats[1]}, {seats[2]}}}, .winner = winner});
        ledger.save();
        EXPECT_THAT((std::array{stat(ann, "rating"), stat(ann, "wins") + stat(ann, "losses"),
                                stat(bob, "rating"), stat(bob, "wins") + stat(bob, "losses")}),
                    testing::ElementsAreArray(ann_bob))
            << "winner " << winner;
    }
}

TEST_F(StatisticsTest, TrendCountsTheWinsOfTheLastFiftyGames) {
    // One short of fifty games there is no trend, shown as -1, and no place on the list.
    for (int game = 0; game < 49; ++game) rig.record_win(ann.id, bob.id);
    EXPECT_EQ(stat(ann, "trend"), -1);
    EXPECT_EQ(leaders("top_trend"), "");
    rig.record_win(ann.id, bob.id);
    EXPECT_EQ(stat(ann, "trend"), 50);
    // After this loss and the abandonment Ann has 52 games, and the last fifty hold 50 - 2 = 48
    // wins, so an abandoned game takes up a place too. Bob has 50 losses and then one win, hence
    // 1.
    rig.record_win(bob.id, ann.id);
    rig.record_abandonment(ann.id);
    EXPECT_THAT(column(leaders("top_trend"), "q"), ElementsAre(48, 1));
}

TEST_F(StatisticsTest, TheTopRatedAreReadFromAnIndexOfThoseWhoHavePlayed) {
    auto plan = rig.service.subjects().database.query(
        (std::string("EXPLAIN QUERY PLAN ") + kTopRatedSql).c_str(), 10);
    // SQLite answers with one row for each step of its plan. A single scan of the index means that
    // the rows come out already in order; sorting would add a row of its own.
    ASSERT_TRUE(plan.executeStep());
    EXPECT_EQ(plan.getColumn("detail").getString(), "SCAN users USING INDEX users_who_played");
    EXPECT_FALSE(plan.executeStep()) << "nothing else, such as a sort";
}

TEST_F(StatisticsTest, PenaltiesFadeAndTheRatingStopsAtZero) {
    for (int game = 0; game < 60; ++game) games.abandoned(ann.id);
    // Six days on, all sixty penalties still count and the rating is held at 0, not below. After
    // thirteen days they are gone, while the count of abandoned games stays.
    pass(24h * 6);
    EXPECT_EQ(stat(ann, "penalties"), 60);
    EXPECT_EQ(stat(ann, "rating"), 0);
    pass(24h * 7);
    EXPECT_EQ(stat(ann, "penalties"), 0);
    EXPECT_EQ(stat(ann, "abandoned"), 60);
}

TEST_F(StatisticsTest, BestHandsArePerUserForEverAndOverallForADay) {
    const CardList deck = full_deck(true);
    // `points` is also the index of the first card, so the hand shows which meld was kept: 12
    // points give the hand "12,1". The result tells whether the meld leads overall, not whether it
    // is the user's own best.
    const auto meld = [&](const TestUser& user, int points, bool double_deck) {
        return games.melded({.user_id = user.id,
                             .double_deck = double_deck,
                             .cards = {deck[points], deck[1]},
                             .points = points});
    };
    EXPECT_EQ(get_xml_int(call("get_best_hand.php", ann.u()), "tb_id"), 0);
    EXPECT_FALSE(meld(cy, 0, false));
    EXPECT_TRUE(meld(ann, 60, true));
    EXPECT_FALSE(meld(bob, 30, false));
    pass(1s);
    // Equal points do not replace the hand already there, so Ann's 60 stays in front.
    EXPECT_FALSE(meld(bob, 60, true));
    EXPECT_FALSE(meld(ann, 10, false));
    pass(1s);
    EXPECT_EQ(get_xml_int(leaders("tbh"), "uid"), ann.id);

    pass(12h);
    EXPECT_EQ(leaders("tbh"), "");
    // Twelve hours later the overall list has begun anew, so 12 points lead it, but Ann's own best
    // is still her 60.
    EXPECT_TRUE(meld(ann, 12, false));
    pass(1s);
    EXPECT_THAT(leaders("tbh"), HasSubstr("<tb_id>3</tb_id><points>12</points><hand>12,1</hand>"));
    EXPECT_EQ(call("get_best_hand.php", ann.u()),
              "<error>0</error><tb_id>4</tb_id><points>60</points><hand>60,1</hand>");
}

TEST_F(StatisticsTest, AMeldIsJudgedWithoutReadingTheDisk) {
    Database& database = rig.service.subjects().database;
    const auto meld = [&](int points) {
        return games.melded({.user_id = ann.id, .cards = {full_deck(false)[1]}, .points = points});
    };
    EXPECT_TRUE(meld(20));
    ledger.save();
    // With the table renamed, any statement on best_hands would throw, so both verdicts must come
    // from memory. The name is restored before time passes, because the waiting 30 points still
    // have to be written.
    database.run("ALTER TABLE best_hands RENAME TO elsewhere");
    EXPECT_FALSE(meld(10));
    EXPECT_TRUE(meld(30));
    database.run("ALTER TABLE elsewhere RENAME TO best_hands");
    pass(1s);
    EXPECT_EQ(get_xml_int(leaders("tbh"), "points"), 30);
}

TEST_F(StatisticsTest, AResultOutlastsAFailingDisk) {
    Database& database = rig.service.subjects().database;
    games.finished({.seats = {{{ann.id}, {bob.id}, {1}}}, .winner = 1});
    database.run("PRAGMA query_only = ON");
    EXPECT_ANY_THROW(ledger.save());
    database.run("PRAGMA query_only = OFF");
    // Nothing here calls save() again: the kept result has to reach the database without it by the
    // time the pages are read.
    pass(1s);
    EXPECT_EQ(stat(ann, "wins"), 1);
    EXPECT_EQ(stat(bob, "losses"), 1);
}

TEST_F(StatisticsTest, WhatWaitsForTheDiskHoldsBackThoseItIsAbout) {
    Database& database = rig.service.subjects().database;
    database.run("PRAGMA query_only = ON");
    // Each mark is taken just before a record is made, so saved_since() asks whether what came
    // after the mark is on disk yet. holds_back() asks this about a user: Ann and Bob wait for the
    // result, Cy for the meld.
    const Ledger::Mark before_result = ledger.mark();
    games.finished({.seats = {{{ann.id}, {bob.id}, {1}}}, .winner = 1});
    EXPECT_ANY_THROW(ledger.save());
    const Ledger::Mark before_meld = ledger.mark();
    games.melded({.user_id = cy.id, .points = 20});
    EXPECT_ANY_THROW(ledger.save());
    EXPECT_FALSE(ledger.saved_since(before_result));
    EXPECT_FALSE(ledger.saved_since(before_meld)) << "the newest record waits too";
    for (const TestUser* user : {&ann, &bob, &cy}) EXPECT_TRUE(ledger.holds_back(user->id));

    database.run("PRAGMA query_only = OFF");
    ledger.save();
    EXPECT_TRUE(ledger.saved_since(before_result));
    EXPECT_FALSE(ledger.holds_back(ann.id));
}

TEST_F(StatisticsTest, EveryPageThatTheAppOpensExistsAndEscapesNames) {
    const TestUser odd = rig.sign_up("A&B \"x\"?");
    // Fifty wins are needed for the name to appear on the trending page as well. The profile path
    // ends in the id, 14, and its raw & and ? belong to the name, not to a query.
    for (int game = 0; game < 50; ++game) rig.record_win(odd.id, ann.id);
    for (const char* page : {"/", "/privacy", "/store"}) EXPECT_EQ(rig.get(page).status, 200);
    for (const char* page : {"/top-rated/", "/top-trending/", "/player-profile/A&B-%22x%22?-14"}) {
        const Answer answer = rig.get(page);
        EXPECT_EQ(answer.status, 200) << page;
        EXPECT_THAT(answer.body, HasSubstr("A&#38;B &#34;x&#34;?")) << page;
        EXPECT_THAT(answer.body, Not(HasSubstr(odd.name))) << page;
    }
    EXPECT_EQ(rig.get("/player-profile/Nobody-99").status, 404);
}

}  // namespace
}  // namespace tresk::service
