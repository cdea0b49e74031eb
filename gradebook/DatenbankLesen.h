#pragma once
// Readers of the grade database file, format 3.0 and 2.0.
#include <QString>
#include <QStringList>

// Reads the whole database into the tables and Parameter, derives the ID counters,
// validates the parameters and makes the file the current database. True when the file
// was read to its end without error; false for no database, another version, a file
// that cannot be opened, or a read error (each reported through FehlerMelden).
bool DatenbankLesen(const QString& Datei);
// The same on the file's decoded text; nullptr = the file could not be opened. Datei is
// the path the messages and AutoDatei name.
bool DatenbankLesenAusText(const QString& Datei, const QString* text);
// ... and on its lines.
bool DatenbankLesenAusZeilen(const QString& Datei, const QStringList* zeilen);

// Reads only the [Schüler] section of a database file into AlteSchueler.
bool AlteSchuelerLesen(const QString& Datei);
bool AlteSchuelerLesenAusText(const QString& Datei, const QString* text);
bool AlteSchuelerLesenAusZeilen(const QString& Datei, const QStringList* zeilen);

// The warning for a record line with the wrong number of fields (OK, "Warnung:").
void FeldanzahlWarnen(int erwartet, int anzahl, int zeile, const QString& sektion);
// One read shows that warning for its first ten faulty lines, then this one closing
// warning counting the rest.
constexpr int FeldanzahlWarnungenEinzeln = 10;
void WeitereFeldanzahlWarnen(int weitere);
