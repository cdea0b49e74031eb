#pragma once
// How the print choice reads the stored print settings: an option group's value as the
// index of its button, the empty-table box, and the range check of the number boxes.
#include <QString>

// The button index (0-based) for a stored text "1", "2", ... (value minus 1, rounded half
// to even). A value outside the group or no number gives vorgabeIndex.
int OptionsIndex(const QString& gespeichert, int anzahl, int vorgabeIndex);

// The empty-table box: "0" unticked, "1" ticked, anything else the default (ticked).
bool LeertabelleAngekreuzt(const QString& gespeichert);

// True when the text's number (SingleWert: no number counts as 0) lies in min..max.
bool ImBereich(const QString& text, float min, float max);
