#pragma once
// What the new class and subject wizard decides and creates, without its windows.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// Step 1 may go on exactly when a subject name is given and the designation's grade
// level is 1 to 13.
bool NeuesFachEingabeVollstaendig(const QString& klasse, const QString& fach);

// The single classes of the designation (the text before the first blank), as split
// into Klassenteile; at most ten.
QStringList NeuesFachKlassen(const QString& bezeichnung);

// One row of the participant list.
struct TeilnehmerZeile {
    QString name;
    QString teilnahme; // "ja" or "nein"
    int32_t schuelerId = 0;
};

// The students of the current school year in the classes, all "ja", sorted by name
// without regard to case.
std::vector<TeilnehmerZeile> NeuesFachTeilnehmer(const QStringList& klassen);

// Creates the missing classes of the current year, the subject (designation and name as
// typed, half-year boundaries 6, empty tests) and one grade record per row. Checks every
// capacity and the subject IDs first; a refusal shows its message and creates nothing.
// Sets DatenGeaendert and AktFachID; returns the new subject's ID, 0 when refused.
int32_t NeuesFachAnlegen(const QString& bezeichnung, const QString& fach, const QStringList& klassen,
                         const std::vector<TeilnehmerZeile>& zeilen);
