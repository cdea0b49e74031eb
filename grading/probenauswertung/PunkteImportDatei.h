#pragma once
// The CSV file of the grading-correction tool Bewerter-Bruno, read and checked without a
// window: header "Nachname;Vorname;Matrikelnummer;Kennung;" with a column "Gesamtpunkte",
// then one student a line. The whole file is checked before anything is imported.
#include <QString>
#include <QStringList>
#include <vector>

// Field number (from 1) of a semicolon-separated line, without surrounding blanks; ""
// when the line has fewer fields. There is no quoting.
QString CsvFeld(const QString& zeile, int feldnummer);

// The first 40 characters are exactly the required ones.
bool KopfzeileGueltig(const QString& kopf);
// Field number of the first "Gesamtpunkte" in the header; 0 when there is none.
int PunktespalteFinden(const QString& kopf);

struct Punktezeile {
    QString name;   // "Nachname Vorname"
    QString punkte; // as in the file
};

struct Importpruefung {
    enum class Ergebnis { Gueltig, KeineImportdatei, FehlerhafteZeilen };
    Ergebnis ergebnis = Ergebnis::KeineImportdatei;
    std::vector<Punktezeile> zeilen; // lines to import, in file order (empty names skipped)
    QStringList fehler;              // "Zeile 3: keine Zahl: abc", ...
};

// Checks every line of the file (header included): a line is bad when it ends before the
// points column, when its points are neither empty nor a number, negative or above 200,
// or when it holds a control character.
Importpruefung PunkteImportPruefen(const QStringList& zeilen);

QString KeineImportdateiText();
// The one message listing the bad lines: at most 20, then "… und N weitere".
QString FehlerhafteZeilenText(const QStringList& fehler);
