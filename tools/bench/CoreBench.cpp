/*
 * Times two computations of the computer player, the meld tally and the choice of a card, on
 * prepared tables. first_tricks deals and plays these before the timed loop starts, so only the
 * measured call and the step to the next table count.
 */
#include <benchmark/benchmark.h>

#include "core/ComputerBurying.h"
#include "core/ComputerTricks.h"
#include "core/Deal.h"
#include "core/MeldTallyClass.h"
#include "core/TrickRules.h"
#include "platform/Random.h"

namespace tresk {
namespace {

// Too many different deals for the branch predictor to learn.
constexpr std::size_t kDeals = 1024;

// The first trick of a double-deck hand, when the computer has the most cards to think about.
std::vector<TableState> first_tricks(int cards_played) {
    // The fixed seed gives both benchmarks the same deals in each run, so that their results can
    // be compared.
    SeededRandom random(1);
    std::vector<TableState> tables(kDeals, {.rules = {.double_deck = true}, .turn = 1});
    for (TableState& table : tables) {
        table.reset_hand();
        Shuffle(table.Deck, random);
        apply_deal(table, work_out_deal(table.Deck, 1, true));
        table.high_bidder = 1;
        table.trump = choose_trump(table.bidder().hand);
        for (int i = 0; i < cards_played; ++i) {
            // With cards_played at 2, two seats throw their first legal card and the next in turn
            // is left to choose.
            throw_card(table, legal_tricks(table, table.seat(table.turn).hand).front());
            table.turn = next_turn(table.turn);
        }
    }
    return tables;
}

void meld_tally_of_25_cards(benchmark::State& state) {
    const std::vector<TableState> tables = first_tricks(0);
    std::size_t next = 0;
    for (auto _ : state) {
        // The index wraps, so after table 1023 comes table 0 again.
        const TableState& table = tables[next++ % kDeals];
        benchmark::DoNotOptimize(
            MeldTallyClass::actual_melds(table.bidder().hand, table.trump, true));
    }
}
BENCHMARK(meld_tally_of_25_cards)->Unit(benchmark::kMicrosecond);

void card_choice_at_best_skill(benchmark::State& state) {
    const std::vector<TableState> tables = first_tricks(state.range(0));
    std::size_t next = 0;
    for (auto _ : state) {
        const TableState& table = tables[next++ % kDeals];
        benchmark::DoNotOptimize(computer_choose_trick(table, table.seat(table.turn).hand,
                                                       kBestSkill, TableKind::Offline));
    }
}
BENCHMARK(card_choice_at_best_skill)
    ->ArgName("cards_played")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tresk
