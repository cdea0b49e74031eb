#pragma once
// The print line weights Ausdruckstaerke, chosen by the setting "Ausdruck".

// "1" (also the default) gives the strong weights, "2" the fine ones; any other stored
// text falls back to the strong weights, so no printout gets a line width of 0.
void AusdruckstaerkeLaden();
