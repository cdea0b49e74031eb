#pragma once
// Whole-file access: text in Windows-1252 with CR LF line ends, byte copies and comparisons.
// Every function reports failure to its caller; none pretends success.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

struct Dateistand;
struct Pruefsumme;

// Reads the file's lines; false when it cannot be opened or read.
bool TextdateiLesen(const QString& pfad, QStringList& zeilen);
// Reads the file as one decoded text, for readers that take the lines as views into it.
bool TextdateiLesen(const QString& pfad, QString& text);

// Reads the file's bytes; false when it cannot be opened or read, or is no regular file,
// or when it kept changing while it was read (another program rewriting it).
bool BytesLesen(const QString& pfad, QByteArray& bytes);
// The same, but the file's start is looked at first: its first anfang bytes (all of a
// shorter file) go to passt, and when passt refuses them the read ends there, with just
// that start in bytes and nurAnfang set. For a reader that can tell from a file's first
// line that it is not its kind, however large the file is. stand, where given, gets the
// state of the file the bytes were read from.
bool BytesLesen(const QString& pfad, QByteArray& bytes, qsizetype anfang,
                const std::function<bool(QByteArrayView)>& passt, bool& nurAnfang, Dateistand* stand = nullptr);

// Line 1 of a file's start, decoded from at most its first maxBytes bytes: enough for a
// reader to tell from the first characters whether the file is its kind.
QString ErsteZeileAnfang(QByteArrayView anfang, qsizetype maxBytes);

// True when a file exists at the path that must not be replaced (read-only, or no file).
bool Schreibgeschuetzt(const QString& pfad);

// The lines as the text file writers write them: Windows-1252, each followed by CR LF.
QByteArray TextdateiBytes(const QStringList& zeilen);

// Writes the lines, each followed by CR LF, atomically: the old file stays whole
// until the new one is complete. False when anything failed or the target is
// write-protected (the old file is kept).
bool TextdateiSchreiben(const QString& pfad, const QStringList& zeilen);

// Copies the bytes of one file over another in the same atomic way, a block at a time, so
// that a file of any size takes no more memory than a block; a write-protected target is
// refused as well, and a source that kept changing while it was copied is not taken, as
// in BytesLesen. quelleGelesen, when given, is false when the source was what failed.
bool DateiKopierenErsetzen(const QString& quelle, const QString& ziel, bool* quelleGelesen = nullptr);
// The same for a copy of its own (a photo), which replaces a link at the target as
// EigeneDateiSchreibenErsetzen does.
bool EigeneDateiKopierenErsetzen(const QString& quelle, const QString& ziel);

// True when both are regular files that can be read and hold the same bytes, and neither
// changed while they were compared. Files of different sizes are not read; the bytes are
// compared a block at a time up to the first difference.
bool DateienGleich(const QString& a, const QString& b);
// The checksum of the file's bytes, read a block at a time, and the file's state they are
// of; false when it cannot be read or changed while it was read.
bool DateiPruefsumme(const QString& pfad, Pruefsumme& summe, Dateistand& stand);

// Writes the bytes over the file in the same atomic way (a picture, for instance).
bool DateiSchreibenErsetzen(const QString& pfad, const QByteArray& bytes);
// The same for a file another program may change meanwhile: vorDemEinsetzen runs once the
// new file is whole on the disk, just before it takes the old one's place; it gets the new
// file's state (groesse -1 where that cannot be told) and may refuse, and then the old file
// stays. Where the file system can exchange two files in one step, the old file is taken
// out in the same step as the new one goes in, and altePruefen gets the path it is at
// then: it is deleted when altePruefen says so, and else stays there. Where it cannot,
// zuletztPruefen runs right before the new file is renamed over the old one, and may
// refuse as well.
bool DateiSchreibenTauschen(const QString& pfad, const QByteArray& bytes,
                            const std::function<bool(const Dateistand& neu)>& vorDemEinsetzen,
                            const std::function<bool(const QString& alt)>& altePruefen,
                            const std::function<bool()>& zuletztPruefen = {});

// For tests: a file system without some of what the writer above uses where it can (the
// exchange of two files in one step, unnamed new files, and their naming, which goes
// through /proc).
enum class Dateisystemfaehigkeit { Tauschen, UnbenannteDateien, Benennen };
void DateisystemfaehigkeitAbschalten(Dateisystemfaehigkeit faehigkeit, bool aus);

// The same for a file that is a copy or a picture of its own (a backup, a photo): a link
// at its place is replaced by the file and never written through, so that the file it
// leads to (another student's photo, another file) stays as it is.
bool EigeneDateiSchreibenErsetzen(const QString& pfad, const QByteArray& bytes);

// Appends the lines, each followed by CR LF (the error log); false on failure.
bool TextdateiAnhaengen(const QString& pfad, const QStringList& zeilen);

// Lets a write beyond the file-size limit fail with an error the writers report,
// instead of the signal that would end the program. Called once at start.
void DateigroessenSignalIgnorieren();

// The name of a copy beside the file: a four-character extension such as ".txt" is
// replaced by the ending, any other name gets it appended, so the copy never leaves
// the file's folder. "noten/db.txt" + ".bak" gives "noten/db.bak", "noten/xy" "noten/xy.bak".
QString KopieDaneben(const QString& Datei, const QString& Endung);
