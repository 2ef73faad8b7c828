#include "online/OnlineGame.h"

#include "core/Common.h"
#include "core/ComputerBidding.h"
#include "offline/HandFlow.h"
#include "table/Dealing.h"
#include "table/Indicators.h"
#include "table/TableLayout.h"

namespace tresk {
namespace {

constexpr double kStep = 0.0075;
constexpr double kDealingStep = 0.0085;
constexpr std::string_view kNoTable = "Unable to connect to server.\nPlease try again later.";

HouseRules read_rules(const Answer& answer) {
    return {.double_deck = answer.number("double_deck") == 1,
            .min_bid = read_points(answer.text, "min_bid"),
            .bid_increment = read_points(answer.text, "bid_increment"),
            .points_to_win = read_points(answer.text, "points_to_win"),
            .must_throw_higher = answer.number("must_throw_higher"),
            .min_trick_points = read_points(answer.text, "min_trick_points"),
            .trump_marriage = answer.number("trump_marriage") == 1,
            .which_winner = answer.number("which_winner"),
            .bidtowinOn = answer.number("bidtowin") == 1};
}

}  // namespace

OnlineGame::OnlineGame(Scene& scene)
    : scene_(scene),
      view_(scene, table_, TableKind::Online,
            {{"Leave Game", "log-out", [this] { farewell_.are_you_sure(); }}}) {
    view_.delay = kStep;
    view_.OnCardClick = [this](PlayingCard card) {
        view_.canSelect ? selectDeselect(view_, card) : tricks_.OnCardClick(card);
    };
}

void OnlineGame::Start() {
    load_game();
    farewell_.RequestInterstitial();
    scene_.device().shell.keep_awake();
    scene_.prefs().set_int(pref::kPlayedOnlineGame, 1);
}

void OnlineGame::Update() {
    const bool back = view_.update();
    widgets_.lay_out(view_);
    if (back) farewell_.are_you_sure();
}

void OnlineGame::load_game() {
    const bool seated = social_.load_player_panels();
    Reset();
    if (!seated) return session_.show_error(kNoTable);
    scene_.start(heartbeat_.Count_Down_Giveup());
    scene_.start(Get_Game());
    scene_.start(check_in_.Check_In());
    scene_.start(heartbeat_.Second_Pulse());
}

void OnlineGame::Reset() {
    session_.game_log.clear();
    session_.error_count = 0;
    session_.turn_id = -1;
    session_.hand_ended = session_.taking_trick = session_.bidding_begun = false;
    barriers_.Reset();
    chat_.Reset();
    table_.reset_hand();
    view_.reset_widgets();
}

void OnlineGame::next_hand() {
    Reset();
    scene_.start(Get_Game());
}

Routine OnlineGame::Get_Game() {
    session_.syncing = true;
    auto fetch = requests_.send(request::kGetGame, session_.sender());
    const Answer answer = co_await fetch;
    if (answer.failed) co_return;
    if (answer.status() != 0) co_return session_.show_error(kServerError);
    session_.note("Got Game...");
    update_game(answer);
    session_.syncing = false;
}

void OnlineGame::update_game(const Answer& answer) {
    table_.rules = read_rules(answer);
    for (const int seat : kSeats) {
        session_.server_seat(seat).score =
            read_points(answer.text, "team" + std::to_string(seat) + "_score");
    }
    const auto dealer = session_.read_seat(answer.text, "dealer");
    const auto deck = session_.read_cards(answer.text, "deck");
    if (!dealer) return;
    if (!deck || std::ssize(*deck) != table_.rules.deck_size())
        return session_.show_error(kNoTable);

    table_.Deck = *deck;
    show_points(view_);
    size_objects(view_);
    view_.stack_deck();
    scene_.start(deal_cards(*dealer));
}

Routine OnlineGame::deal_cards(int dealer) {
    session_.note("Deal_Cards...");
    view_.delay = kDealingStep;
    view_.dealing = true;
    auto pictures = wait_for_pictures([this] { return social_.avatars_ready(); }, 8, 0.1);
    co_await pictures;
    announce_deal(view_, dealer);
    view_.log_info(dealer, " deals the deck...");
    co_await wait(0.22 + 0.45);
    co_await deal_packets(view_);

    view_.delay = kStep;
    co_await view_.steps(12);
    size_objects(view_);
    co_await view_.steps(12);
    parity_.check_parity();
    co_await view_.steps(12);
    set_computer_bids(table_, TableKind::Online);
    // A bot master that did not know its role yet would let a robot's turn go by.
    while (!session_.role_known && !session_.game_over) co_await wait(0.25);
    scene_.start(barriers_.Send_Deal_Finish());
}

}  // namespace tresk
