#pragma once
// Creating a student with his participation records, or a temporary student of one
// test, as the new-student dialogs do it. Every capacity is checked before anything is
// written: a refusal shows its message and leaves every table as it was.
#include <QString>
#include <cstdint>
#include <vector>

// One row of the participation list: a subject of the student's class.
struct TeilnahmeZeile {
    QString fach;       // subject name
    QString teilnahme;  // "ja" or "nein"
    int32_t fachId = 0;
};

// The subjects of the current school year whose designation names the class (exact
// comparison), the last subject of the table first, all "ja".
std::vector<TeilnahmeZeile> NeuerSchuelerFaecher(const QString& klasse);

// True when a student with this many participation records fits (table room and a free
// student ID); otherwise shows why and returns false.
bool NeuerSchuelerMoeglich(int anzahlTeilnahmen);

// Appends the student (ID NaechsteSchuelerID, year AktJahr, no data, no assessments) and
// one grade record per row, in row order; sets DatenGeaendert, but does not make the
// student current. Returns the new ID, 0 when refused.
int32_t NeuerSchuelerAnlegen(const QString& name, const QString& klasse, const std::vector<TeilnahmeZeile>& zeilen);

// Appends a temporary student of test slot `probe` of the subject, name as typed, no
// points, no grade. False when the table is full (message shown).
bool ZSchuelerAnlegen(const QString& name, int32_t fachId, int32_t probe);
