#pragma once
// The class list import without a window: the import mask ("%Name%, %Vorname%, ..."),
// the split of one list line by it, and the reading of the list file.
#include <QString>
#include <QStringList>

// A mask names at most this many fields; later keywords are ignored.
constexpr int MaxSchluesselwoerter = 50;
// Only the first lines of a list are read.
constexpr int MaxImportzeilen = 199;
// A line is read up to this many bytes, far beyond a student with all data fields; a
// longer one (a file picked by mistake) is cut there and marked with Kuerzungszeichen.
constexpr qsizetype MaxImportzeilenbytes = 4096;
inline const QString Kuerzungszeichen = QStringLiteral("…");
// No more of a file is read than the lines shown can take: a huge file without line
// ends (picked by mistake) ends there, its last line cut and marked.
constexpr qint64 MaxImportbytes = qint64(MaxImportzeilen) * (MaxImportzeilenbytes + 2);

struct Importmaske {
    QStringList Schluesselwoerter; // in mask order, each may be empty ("%%")
    QStringList Trenner;           // the text after each keyword up to the next "%"
};

// Keywords stand between two "%"; the text up to the following "%" is the keyword's
// separator. Text before the first "%" and after the last keyword's "%" is not used.
Importmaske ImportmaskeZerlegen(const QString& maske);

// The number 1..14 of the first data title equal to the keyword (letter case counts),
// 0 when none is.
int SchuelerdatenIndex(const QString& schluesselwort);

// What a keyword takes from a line.
enum class Feldart { Vorname, Name, Daten, Ueberspringen };
Feldart FeldartVon(const QString& schluesselwort);

// The headings of the data columns of the preview, one per data keyword in mask order.
QStringList ImportDatenspalten(const Importmaske& maske);

struct Importzeile {
    QString Name;       // "surname first name" whatever order the mask gives the two
    QStringList Daten;  // one text per data column, in the order of ImportDatenspalten
};
// Splits a line by the mask in one pass: each field ends at its separator's first
// occurrence; a keyword without separator, or whose separator is missing, takes the rest
// of the line.
// TABs and line breaks inside a field become blanks (the database file separates by them).
Importzeile ImportzeileZerlegen(const QString& zeile, const Importmaske& maske);

enum class Listenstatus { Gelesen, KeineDatei, Unlesbar, KeinText };
// Reads the first MaxImportzeilen lines of a Windows-1252 list (CR LF, LF or CR line
// ends), each cut at MaxImportzeilenbytes with the mark appended. KeineDatei for an empty
// path or nothing there; Unlesbar when it is no regular file (a folder, a pipe, ...) or
// cannot be opened or read; KeinText for a file whose lines read hold NUL bytes (a
// picture, a spreadsheet, ...).
Listenstatus ImportlisteEinlesen(const QString& pfad, QStringList& zeilen);
// The message for Unlesbar and KeinText.
QString ImportlisteFehlerText(Listenstatus status, const QString& pfad);
