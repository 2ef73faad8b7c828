/*
 * Takes private rooms through their life: opened by Ann, joined by code, filled with robots,
 * started, and closed when they are empty or their time is over. The fixture opens one room before
 * each of its tests, and its helpers act on that room through `code`, `game_id` and `host`. A
 * check-in both reads the seats and tells the service that the user is still there, so the
 * silences in these tests are counted from it. The last test builds a service of its own to
 * control the random draws.
 */
#include "service/ServiceTest.h"

namespace tresk::service {
namespace {

class RoomsTest : public ServiceTest {
  protected:
    std::string join(const TestUser& user) {
        return call("join_game.php", join_game_fields(user, code));
    }
    std::string check_in(const TestUser& user) {
        return call("pregame_check_in.php", tagged("g", game_id) + user.u());
    }
    // Reading the seats is a check-in and renews the user's own seat, not those of the others.
    std::vector<int> seated(const TestUser& user) {
        return column(get_xml_data(check_in(user), "ps"), "u");
    }
    int add_bot(int position) { return status("send_add_bot.php", host + tagged("pos", position)); }
    int remove_bot(int id) { return status("send_remove_bot.php", host + tagged("bot_id", id)); }
    int start() { return status("start_game.php", host); }
    int abandoned(const TestUser& user) {
        return get_xml_int(call("get_user_stats.php", user.u()), "abandoned");
    }

    // The members are initialised from top to bottom, and each one below needs this answer or a
    // member made from it.
    const std::string opened = call("new_game.php", new_game_fields(ann));
    const int game_id = get_xml_int(opened, "game_id");
    const std::string game = tagged("game_id", game_id);
    const std::string host = game + ann.user_id();
    // Not const, because tests put another code here for join() to send.
    std::string code = get_xml_data(opened, "game_code");
};

TEST_F(RoomsTest, FriendsGatherByCodeAndTheHostStarts) {
    ASSERT_EQ(code.size(), 5);
    for (char& letter : code) letter = static_cast<char>(std::tolower(letter));
    // `players` is 3 although two are seated: it gives the size of the table, not who is there.
    const std::string second_seat =
        "<error>0</error><players>3</players><position>2</position>" + game;
    EXPECT_EQ(join(bob), second_seat);
    EXPECT_EQ(start(), 1);
    EXPECT_EQ(get_xml_int(join(cy), "position"), 3);
    EXPECT_EQ(join(bob), second_seat);
    EXPECT_EQ(join(rig.sign_up("Dee")), "<error>2</error>");
    EXPECT_THAT(column(get_xml_data(check_in(cy), "ps"), "p"), ElementsAre(1, 2, 3));
    EXPECT_THAT(check_in(cy), HasSubstr("<e>0</e><s>0</s><m>3</m>"));

    // A repeated start gets the same answer as the first, so an app that missed it can ask again.
    EXPECT_EQ(start(), 0);
    EXPECT_EQ(start(), 0);
    pass(1s);
    EXPECT_THAT(check_in(cy), HasSubstr("<e>0</e><s>1</s><m>3</m>"));
    // A user who holds a seat gets it back even while the game runs. After quitting, Bob is
    // refused like a stranger.
    EXPECT_EQ(join(bob), second_seat);
    EXPECT_EQ(get_xml_int(call("send_search.php", "<q>Bob</q>"), "p"), 1);

    EXPECT_EQ(status("send_i_quit.php", bob.user_id()), 0);
    EXPECT_EQ(abandoned(bob), 1);
    EXPECT_EQ(join(bob), "<error>2</error>");
}

TEST_F(RoomsTest, WrongCodesAndUnplayableRulesAreRefused) {
    for (const char* wrong : {"", "00000", "ZZZZZ"}) {
        code = wrong;
        EXPECT_EQ(join(bob), "<error>5</error><players>0</players>");
    }
    for (const HouseRules& rules : {HouseRules{.min_bid = -1}, HouseRules{.bid_increment = 0},
                                    HouseRules{.points_to_win = 2'000'000'000}}) {
        EXPECT_EQ(status("new_game.php", new_game_fields(ann, rules)), 1);
    }
    EXPECT_EQ(check_in(bob), "<e>1</e>");
    // The refused requests left Ann's first room open; a successful one would have closed it.
    EXPECT_THAT(seated(ann), ElementsAre(ann.id));
}

TEST_F(RoomsTest, RobotsTakeOnlyEmptySeats) {
    EXPECT_EQ(add_bot(3), 0);
    // The repeat adds nothing: the next robot brings the count to 2, not 3.
    EXPECT_EQ(add_bot(3), 0);
    EXPECT_EQ(call("send_add_bot.php", host + "<pos>2</pos>"),
              "<error>0</error><bot_count>2</bot_count>");
    // Seats are listed by position, while robots are numbered as they came: robot 1 sits at
    // position 3 and robot 2 at position 2.
    EXPECT_THAT(seated(ann), ElementsAre(ann.id, 2, 1));
    EXPECT_THAT(check_in(ann), HasSubstr("<u>2</u><d>Vizu</d><a>2</a>"));

    EXPECT_EQ(remove_bot(2), 0);
    join(bob);
    // Positions 0 and 4 do not exist, and 1 and 2 belong to Ann and Bob.
    for (const int position : {0, 1, 2, 4}) EXPECT_EQ(add_bot(position), 1) << position;
    EXPECT_EQ(remove_bot(bob.id), 1);

    EXPECT_EQ(start(), 1) << "the host still shows a robot in Bob's seat";
    // This check-in shows Ann that Bob has the seat, after which the same start is accepted.
    EXPECT_THAT(seated(ann), ElementsAre(ann.id, bob.id, 1));
    EXPECT_EQ(start(), 0);
    EXPECT_EQ(remove_bot(1), 1);
}

TEST_F(RoomsTest, WhoeverLeavesOrFallsSilentFreesTheSeat) {
    join(bob);
    join(cy);
    call("send_i_quit.php", ann.user_id());
    EXPECT_EQ(get_xml_int(check_in(bob), "m"), 1);
    EXPECT_EQ(abandoned(ann), 0);

    // 15 s of silence are allowed and 25 s are not. Cy, unheard since joining at 0 s, loses the
    // seat at 25 s; Bob, last heard at 25 s, keeps his at 40 s and loses it at 50 s.
    pass(15s);
    EXPECT_THAT(seated(bob), ElementsAre(bob.id, cy.id));
    pass(10s);
    EXPECT_THAT(seated(bob), ElementsAre(bob.id)) << "Cy has not checked in for 25 s";
    EXPECT_EQ(get_xml_int(join(cy), "position"), 2);
    pass(15s);
    EXPECT_THAT(seated(cy), ElementsAre(bob.id, cy.id));
    pass(10s);
    EXPECT_THAT(seated(cy), ElementsAre(cy.id)) << "nor Bob";
    pass(9min);
    EXPECT_THAT(seated(cy), ElementsAre(cy.id)) << "who holds nobody up";
    // Counted from the check-in just above, so the room is gone after 11 silent minutes, where 9
    // did no harm.
    pass(11min);
    EXPECT_EQ(get_xml_int(join(cy), "players"), 0);
}

TEST_F(RoomsTest, AnAccountHoldsOneWaitingRoomAndAnEmptyRoomClosesAtOnce) {
    const std::string first_code = code;
    code = get_xml_data(call("new_game.php", new_game_fields(ann)), "game_code");
    EXPECT_EQ(get_xml_int(call("join_game.php", join_game_fields(bob, first_code)), "players"), 0);
    EXPECT_EQ(get_xml_int(join(bob), "position"), 2);
    call("send_i_quit.php", ann.user_id());
    // Joining again just reports Bob's seat, which has moved from 2 to 1.
    EXPECT_EQ(get_xml_int(join(bob), "position"), 1) << "Bob took over";
    call("send_i_quit.php", bob.user_id());
    EXPECT_EQ(get_xml_int(join(cy), "players"), 0);
}

TEST_F(RoomsTest, TheCodeExpiresWithItsGame) {
    add_bot(2);
    add_bot(3);
    ASSERT_EQ(start(), 0);
    // pass() ticks once however long the span, so this gives the service twenty ticks, as a game
    // left alone would get.
    for (int minute = 0; minute < 20; ++minute) pass(1min);
    EXPECT_EQ(get_xml_int(join(ann), "players"), 0);
}

// Once `stuck`, every code drawn is the same, while the other draws stay as they were.
class StuckCodes final : public Random {
  public:
    int range(int low, int high) override {
        // A draw for a code is recognised by its upper bound alone. It has to match the bound that
        // the service draws with, or `stuck` has no effect.
        return stuck && high == kCodeLetters ? low : seeded_.range(low, high);
    }

    bool stuck = false;

  private:
    static constexpr int kCodeLetters = 31;
    SeededRandom seeded_{1};
};

TEST(RoomCodesTest, WhenNoCodeIsFreeANewGameIsRefusedAtOnce) {
    const std::string salt = "0123456789";
    // Declared before the service, which goes on drawing from it and so must be destroyed first.
    StuckCodes random;
    Service service({.salt = salt,
                     .password_cost = PasswordCost::Token,
                     .now = [] { return ServiceRig::kStart; },
                     .send_mail = [](const Mail&) {}},
                    random);
    const Caller call = [&](std::string_view endpoint, const std::string& fields) {
        return service.answer({.target = signed_target(salt, endpoint, fields)}).body;
    };
    const TestUser ann = sign_up(call, "Ann");
    const TestUser bob = sign_up(call, "Bob");
    random.stuck = true;
    EXPECT_EQ(get_xml_data(call("new_game.php", new_game_fields(ann)), "game_code"), "AAAAA");
    // Bob has to be the one who asks: a second room for Ann would close her first. Every draw
    // gives him the code that her room holds, and the service must give up instead of drawing for
    // ever.
    EXPECT_EQ(call("new_game.php", new_game_fields(bob)), "<error>1</error>");
    random.stuck = false;
    EXPECT_EQ(get_xml_int(call("new_game.php", new_game_fields(bob)), "error"), 0);
}

}  // namespace
}  // namespace tresk::service
