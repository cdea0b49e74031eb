#pragma once
// The twenty entries of the test box for a grade level: "1. " to "10. " with the name of
// the written tests, then again with the name of the short tests.
#include <QStringList>

// Level 0 (a class without a digit) counts as 1. Names exist for levels 1 to 13; a
// higher level, possible only from a file, shows the numbers without a name.
QStringList Probenliste(int Jahrgangsstufe);
