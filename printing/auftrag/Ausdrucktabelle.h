#pragma once
// The printout of each tab of the main window and the page orientation it is drawn on.
#include <array>

using Ausdruck = void (*)();

// Tabs 0 to 4: student list, test evaluation, grade overviews of a class and of a student,
// assessment sheets. Tests may put a drawing of their own in place of a printout.
std::array<Ausdruck, 5>& AusdruckeDerTabs();

// 1 portrait (tabs 0, 1, 4), 2 landscape (tabs 2, 3).
int AusrichtungDesTabs(int tab);
