/*
 * Arms and counts down the twelve deferred-commit slots in ValidateZaehler. Each tick runs the
 * given commit for every slot that reaches zero on that tick.
 */
#include "mainwindow/Verzoegerung.h"

#include "gradebook/Definitionen.h"

int16_t ZaehlerTicks(int slot)
{
    if (slot >= 1 && slot <= 7)
        return 4;
    if (slot >= 8 && slot <= 11)
        return 6;
    if (slot == 12)
        return 2;
    return 0;
}

void ZaehlerSpannen(int slot)
{
    if (slot >= 1 && slot <= 12)
        ValidateZaehler[slot] = ZaehlerTicks(slot);
}

void ZaehlerTick(const std::function<void(int slot)>& commit)
{
    for (int slot = 1; slot <= 12; ++slot) {
        // A slot at -1 stays disarmed. A slot at 0 drops to -1 without a commit, so each arming
        // fires at most once. Example: a slot armed with 2 becomes 1 on the first tick and 0,
        // firing its commit, on the second.
        if (ValidateZaehler[slot] >= 0)
            --ValidateZaehler[slot];
        if (ValidateZaehler[slot] == 0)
            commit(slot);
    }
}
