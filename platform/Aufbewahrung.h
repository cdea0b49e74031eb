#pragma once
// Copies of a file kept beside it, so that no save, restore or backup loses what was on
// disk. A file that was not read whole holds more than the program has in memory; before
// the program writes over such a file, the file is kept beside it.
#include <QString>

enum class Aufbewahrung {
    Bewahrt,         // the bytes are in the copy named
    NichtGelesen,    // the file itself could not be read
    NichtGeschrieben,// the copy named could not be written
    AlleBelegt       // every name holds other bytes (or is the file itself)
};

// Copies the file's bytes to the first of Datei_err.txt, Datei_err2.txt, ... Datei_err9.txt
// (with the file's own extension: Bild_err.bmp) that is free or is a regular file of its
// own already holding them; an older copy with other bytes is never replaced, and a link
// at a name (to the file itself or to any other) is never taken nor written through.
// Kopie names the copy used, or the name that could not be written, or Datei_err.txt.
// With Quelle, the bytes kept are that file's (Datei's old file, taken out of its place).
Aufbewahrung DateiDanebenBewahren(const QString& Datei, QString& Kopie, const QString& Quelle = QString());

// Why a file could not be kept, as a sentence without its full stop, for the messages:
// "Die Datei X konnte nicht als Y gesichert werden", and so on.
QString AufbewahrungsFehler(const QString& Datei, const QString& Kopie, Aufbewahrung Ergebnis);

// Why a file is kept beside before the program writes over it.
enum class Bewahrgrund {
    Unvollstaendig, // not read whole: it holds more than the program has in memory
    Geaendert       // another program changed it since the program read or wrote it
};

// The messages of a save over a file kept beside. Beschreibung names the file Datei ("Die
// Notendatenbank X"); Titel says what was not done, Rat what the user can do. Nachkopie,
// where given, holds a second version: one another program wrote while the save ran.
QString AufbewahrtMeldung(const QString& Beschreibung, const QString& Datei, const QString& Kopie,
                          Bewahrgrund Grund = Bewahrgrund::Unvollstaendig, const QString& Nachkopie = QString());
QString NichtAufbewahrtMeldung(const QString& Titel, const QString& Datei, const QString& Kopie,
                               Aufbewahrung Ergebnis, const QString& Rat,
                               Bewahrgrund Grund = Bewahrgrund::Unvollstaendig);

// After a replacing read of the file: not whole / whole. The mark belongs to the file, so
// that another path to it (a link, a relative path) finds it too.
void UnvollstaendigeDateiMerken(const QString& Datei);
void UnvollstaendigeDateiVergessen(const QString& Datei);
bool UnvollstaendigeDatei(const QString& Datei);

// Before the program writes over Datei: a file that exists and was not read whole, or
// that another program changed since the program last read or wrote it (see
// AusserhalbGeaendert), is kept with DateiDanebenBewahren, and Grund says why. Bewahrt
// with an empty Kopie when there is nothing to keep; anything else means it could not be
// kept, and then nothing may be written there. blick, where given, gets what the look at
// the file found before it was kept.
struct Dateiblick;
Aufbewahrung VorDemUeberschreibenBewahren(const QString& Datei, QString& Kopie, Bewahrgrund& Grund,
                                          Dateiblick* blick = nullptr);
