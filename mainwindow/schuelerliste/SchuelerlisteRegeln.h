#pragma once
// What the student table writes into the tables when one of its cells is committed,
// and the small decisions of its editor. No widget here: the table and its editor call
// these with the cell's IDs and the committed text.
#include <QList>
#include <QStringList>
#include <QString>
#include <cstdint>

#include "gradebook/Definitionen.h"

// Blanks (only blanks) cut off both ends.
QString BlanksAbschneiden(const QString& text);

// The space bar and a double click in a participation cell: "nein" gives "ja", any
// other text "nein".
QString TeilnahmeUmschalten(const QString& text);

// Number of single classes the designation names (KlassenZerlegen; Klassenteile is
// left as it was).
int AnzahlEinzelklassen(const QString& bezeichnung);
// The subject is taught to the class: one of its single classes equals it exactly.
bool FachGehoertZuKlasse(const FachSatz& fach, const QString& klasse);
// Heading of a participation column: the name, with "*" for parallel classes.
QString FachKopfText(const FachSatz& fach);

// The commits of a cell. Each compares the committed text with the stored one and
// only on a difference stores it and sets DatenGeaendert; returns whether it did.
// Each expects the blank-trimmed text.
bool FachnameUebernehmen(int32_t fachId, QString text);
bool DatentitelUebernehmen(int feld, const QString& text); // feld 1..14
// Moves the photo first (PassbildUmbenennen), then renames.
bool SchuelernameUebernehmen(int32_t schuelerId, const QString& text);
bool DatenfeldUebernehmen(int32_t schuelerId, int feld, const QString& text);
// A student without a record in the subject shows an empty cell; a different text then
// creates the record (refused with a message when the table is full).
bool TeilnahmeUebernehmen(int32_t schuelerId, int32_t fachId, const QString& text);

// The participation shown for a student and a subject; empty without a record.
QString TeilnahmeText(int32_t schuelerId, int32_t fachId);

// The entry row: a student of the class in AktJahr and one "ja" record per subject
// column, in that order. Refused as a whole, with a message, when the student or the
// records would not fit or no student ID is left; returns the new ID, 0 when refused.
// Does not make the student current.
int32_t SchuelerMitTeilnahmenAnlegen(const QString& name, const QString& klasse, const QList<int32_t>& fachIds);

// Column width from the measured widths (twips) of its texts in row order: the largest,
// the scan stopping with 2000 as soon as one exceeds 2000; plus 150.
int SpaltenbreiteAusMessungen(const QList<int>& breiten);

// A student row of the table for the automatic participation: the student and the text
// of the chosen data field as the table shows it.
struct AutoTeilnahmeZeile {
    int32_t schuelerId = 0;
    QString feld;
};
// Sets the participation of each row's student in the subject: "ja" when the field
// equals the comparison text exactly, "nein" otherwise. Returns the new text per row,
// a null text for a student without a record in the subject (left alone).
QStringList AutoTeilnahmeAnwenden(int32_t fachId, const QList<AutoTeilnahmeZeile>& zeilen, const QString& vergleich);
