/*
 * Fetches the other seats' moves and replays them on this table. Check_In polls in a loop until
 * the game is over, naming the last message it has handled, and handle_response passes each part
 * of a new message to the handler for its tag. The handlers check the fields, then call on
 * Bidding, Declaring, Tricks, Chat, Social or Robots. Both polling and handling wait while the
 * table is busy, so a message does not cut into a deal, a trick or a call under way.
 */
#include "online/CheckIn.h"

#include "core/Common.h"
#include "offline/HandFlow.h"

namespace tresk {

using Common::get_xml_data;
using Common::get_xml_int;

Routine CheckIn::Check_In() {
    while (!session_.game_over) {
        co_await until_table_is_free();
        auto poll = requests_.send(request::kCheckIn,
                                   session_.poller() + Common::tagged("m", session_.last_mid));
        const Answer answer = co_await poll;
        // The table may have become busy while the poll was out, so it is checked again before the
        // answer is put to use.
        co_await until_table_is_free();

        if (answer.failed) session_.note("Check_In Timeout ");
        if (answer.field("e") == "0") handle_response(answer.text);
        co_await wait(session_.polling_interval);
    }
}

// The service cannot know that its answer to a call was lost, and would send what follows it.
bool CheckIn::table_is_busy() const {
    return session_.check_ready_running || session_.syncing || session_.view.dealing ||
           session_.taking_trick || session_.calling;
}

Routine CheckIn::until_table_is_free() {
    while (table_is_busy()) co_await wait(0.25);
}

// The handlers get views into the answer's text, which lasts only for this round of Check_In. A
// routine started by a handler must therefore be given values of its own.
void CheckIn::handle_response(std::string_view message) {
    struct Handler {
        std::string_view tag;
        void (CheckIn::*handle)(Block);
    };
    constexpr std::array kHandlers{
        Handler{"bid", &CheckIn::on_bid},         Handler{"pass", &CheckIn::on_pass},
        Handler{"trump", &CheckIn::on_trump},     Handler{"trick", &CheckIn::on_trick},
        Handler{"discard", &CheckIn::on_discard}, Handler{"chat", &CheckIn::on_chat},
        Handler{"replace", &CheckIn::on_replace},
    };

    // After the end of the game a message would wind up the clock that has been stopped.
    const int mid = get_xml_int(message, "mid");
    // Message numbers only rise: after 41, a repeated 41 is dropped and 42 is handled. The number
    // is stored before the handlers run, so a message they reject is not handled again either.
    if (mid <= session_.last_mid || session_.game_over) return;
    session_.last_mid = mid;
    to_.heartbeat.wind_giveup_clock();

    // Parts are handled in the order of the table above, whatever their order in the message. The
    // end of the game is tested each time because a handler may bring it about.
    for (const auto& [tag, handle] : kHandlers) {
        const std::string_view fields = Common::find_field(message, tag).value_or("");
        if (!fields.empty() && !session_.game_over) (this->*handle)({fields, message});
    }
}

void CheckIn::on_bid(Block block) {
    const auto seat = session_.read_seat(block.fields, "pos");
    if (!seat || !session_.read_turn(block.fields, "next_turn")) return;
    to_.bidding.place_bid(*seat, read_points(block.message, "amount"));
    to_.bidding.next_bid();
}

void CheckIn::on_pass(Block block) {
    const auto seat = session_.read_seat(block.fields, "pos");
    if (!seat || !session_.read_turn(block.fields, "next_turn")) return;
    to_.bidding.pass(*seat);
    const int passed = get_xml_int(block.fields, "passed");
    // Set before after_pass, which at two passes closes the auction and goes on to the widow.
    if (passed >= Bidding::kPassesToEnd) table_.current_bid = read_points(block.fields, "cb");
    to_.bidding.after_pass(passed);
}

void CheckIn::on_trump(Block block) {
    const auto suit = session_.read_suit(block.fields, "suit");
    if (!suit || !session_.read_turn(block.fields, "next_turn")) return;
    // The device that plays a robot has shown its trump before the burying.
    if (table_.trump != suit) Set_Trump(session_.view, *suit);
    session_.start(to_.declaring.melds());
}

void CheckIn::on_trick(Block block) {
    // The id is an index into the full deck for this table's rules, so every device must build
    // that deck in the same order. A negative id is ignored, and one past the end is an error.
    const int id = get_xml_int(block.fields, "card");
    if (id < 0) return;
    const CardList deck = full_deck(table_.rules.double_deck);
    if (id >= std::ssize(deck)) return session_.show_error(kServerError);
    session_.start(to_.tricks.ThrowTrick(deck[id]));
}

void CheckIn::on_discard(Block block) {
    const auto cards = session_.read_cards(block.fields, "cards");
    if (!cards || !session_.read_turn(block.fields, "next_turn")) return;
    // OpponentDiscardCards is given only the view, so the cards reach it through the table.
    table_.selected_cards = *cards;
    session_.start(OpponentDiscardCards(session_.view));
}

void CheckIn::on_chat(Block block) {
    if (const auto seat = session_.read_seat(block.fields, "pos")) {
        session_.start(to_.chat.display_chat(*seat, get_xml_data(block.fields, "text")));
    }
}

void CheckIn::on_replace(Block block) {
    const auto seat = session_.read_seat(block.fields, "pos");
    if (!seat || seat == kUserSeat) return session_.show_error(kServerError);
    session_.im_bot_master = get_xml_int(block.message, "bm") == session_.my_position;
    // The robot takes its seat before Get_Bot_Turn starts, and the new master is known by then, so
    // only the device in charge plays for it.
    to_.social.replace_bot(*seat, get_xml_int(block.fields, "bot_id"),
                           get_xml_data(block.fields, "dn"));
    if (session_.im_bot_master) session_.start(to_.robots.Get_Bot_Turn());
}

}  // namespace tresk
