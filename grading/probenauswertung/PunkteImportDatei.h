#pragma once
// The CSV file of the grading-correction tool Bewerter-Bruno, read and checked without a
// window: header "Nachname;Vorname;Matrikelnummer;Kennung;" with a column "Gesamtpunkte",
// then one student a line. The whole file is checked before anything is imported. A file
// picked by mistake (a photo archive, a huge export) is refused as soon as that shows:
// the reader never holds more than the lines it may import.
#include <QString>
#include <QStringList>
#include <vector>

#include "gradebook/Definitionen.h"

// Field number (from 1) of a semicolon-separated line, without surrounding blanks; ""
// when the line has fewer fields. There is no quoting.
QString CsvFeld(const QString& zeile, int feldnummer);

// The first 40 characters are exactly the required ones.
bool KopfzeileGueltig(const QString& kopf);
// Field number of the first "Gesamtpunkte" in the header; 0 when there is none.
int PunktespalteFinden(const QString& kopf);

// A file with more students than the students' table holds cannot be imported.
constexpr int MaxPunktezeilen = KapazitaetSchueler;
// A surname, first name or points text longer than the grids' edit box takes is no text
// the program could have stored.
constexpr int MaxPunktefeld = 32767;
// A line is read up to this many bytes; a longer one is a bad line.
constexpr qsizetype MaxPunktezeilenbytes = 1024 * 1024;
// The message lists this many bad lines and counts the rest.
constexpr int FehlerAngezeigt = 20;
// A bad points field is quoted by this many characters at most, so that each listed line
// keeps to one row and the message with its OK button fits on a laptop's screen.
constexpr qsizetype PunkteZitatZeichen = 40;

struct Punktezeile {
    QString name;   // "Nachname Vorname"
    QString punkte; // as in the file
};

struct Importpruefung {
    enum class Ergebnis { Gueltig, KeineImportdatei, FehlerhafteZeilen, ZuVieleZeilen, Unlesbar };
    Ergebnis ergebnis = Ergebnis::KeineImportdatei;
    std::vector<Punktezeile> zeilen; // lines to import, in file order (empty names skipped)
    QStringList fehler;              // the first bad lines: "Zeile 3: keine Zahl: abc", ...
    qsizetype fehlerAnzahl = 0;      // all bad lines
};

// Checks every line of the file (header included): a line is bad when it ends before the
// points column, when its points are neither empty nor a number, negative or above 200,
// when it holds a control character, or when it or a name or points field is too long.
// More than MaxPunktezeilen lines with a name end the check at once (ZuVieleZeilen).
Importpruefung PunkteImportPruefen(const QStringList& zeilen);
// The same on the file, read line by line and no further than the check needs;
// Unlesbar when it cannot be opened or read.
Importpruefung PunkteDateiLesen(const QString& pfad);

QString KeineImportdateiText();
// The one message listing the bad lines: the first FehlerAngezeigt of them, then
// "… und N weitere" up to their number.
QString FehlerhafteZeilenText(const QStringList& fehler, qsizetype anzahl);
QString ZuVieleZeilenText();
