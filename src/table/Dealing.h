#pragma once

#include "table/TableView.h"

namespace tresk {

// Names the dealer, marks the seat and puts the deck beside it.
void announce_deal(TableView& view, int dealer);

// Deals `Deck` as it lies, card by card, and ends when the last one has landed.
// `turn` is then back at the dealer.
Routine deal_packets(TableView& view);

// Waits a bounded time for pictures that may never come.
Routine wait_for_pictures(std::function<bool()> arrived, int tries, double period);

}  // namespace tresk
