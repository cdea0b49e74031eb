#pragma once
// The deferred commit: twelve countdowns (ValidateZaehler, slots 1..12). A change arms
// its slot; each timer tick lowers the slots and runs the commit of every slot that
// reaches 0. Setting a slot to 0 drops its pending commit.
#include <cstdint>
#include <functional>

// Ticks a change arms its slot with: 4 for the test header (1..7), 6 for the grid
// editors (8..11), 2 for the first-name box (12).
int16_t ZaehlerTicks(int slot);

// Arms the slot with its full number of ticks, whatever it held.
void ZaehlerSpannen(int slot);

// One tick: for slot 1 to 12 in this order, a slot at 0 or more is lowered by one, and
// when it is then 0 its commit runs before the next slot is looked at.
void ZaehlerTick(const std::function<void(int slot)>& commit);
