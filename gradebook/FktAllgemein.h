#pragma once
// Small conversions of typed or stored texts: numbers, tabs, paths, class designations,
// grade texts and names. None shows a message or fails towards its caller.
#include <QString>
#include <cstdint>

// The value as a single in the user's locale; anything that is no finite number gives 0.
float SingleWert(const QString& wert);
// The value rounded half to even; no number, or outside -32768..32767, gives 0.
int16_t IntegerWert(const QString& wert);

// Every TAB becomes a blank, in the caller's variable too.
QString TabsErsetzen(QString& text);

// The part after the last "\" or "/"; the whole text when it holds neither.
QString DateinameAusPfad(const QString& pfad);
// True for an existing ordinary file that is not hidden.
bool DateiExistiert(const QString& pfad);

// Splits the designation before the first blank into its single classes in
// Klassenteile ("3bc" gives "3c", "3b"), ending with an empty entry; at most ten classes.
void KlassenZerlegen(const QString& bezeichnung);

// The numeric value of a grade text, 0..6, adjusted for "+" and "-" when
// Parameter.GrenznotenBeruecksichtigen is set; 0 for texts without a leading number.
float NotenwertAusText(const QString& text);

// The first digit of the name with a directly following digit ("10b" 10, "Q12" 12); 0 without digit.
int16_t JahrgangsstufeAusKlasse(const QString& name);

// Trims blanks off the name in the caller's variable and returns it turned: while
// VornameZuerst is false the last word goes to the front, while true the first word to the end.
QString NamenUmstellen(QString& name);
