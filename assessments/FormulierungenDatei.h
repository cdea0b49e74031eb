#pragma once
// The phrase library file: reader and writer of the table Lernbereiche.
#include <QString>
#include <QtGlobal>

#include "gradebook/Fehlerlog.h"

// A line is read up to this many bytes. A longer one is no line the program wrote but a
// damaged or foreign file; it is a faulty line, shown in the error report by its beginning.
constexpr qsizetype MaxFormulierungszeilenbytes = 64 * 1024;
constexpr int FehlerzeileAngezeigt = int(ZitatZeichen);

// A phrase (after its mark and blank) and an area name hold at most this many characters,
// so that every line the writer writes is read back: a character takes up to 8 bytes in
// the file ("&#65535;"), the mark and blank or the brackets two characters more.
constexpr qsizetype MaxFormulierungszeichen = MaxFormulierungszeilenbytes / 8 - 2;

// Reads a phrase library file; Hinzufuegen = append its learning areas to the loaded ones
// instead of replacing them. True when the whole file was read; every failure is reported
// through FehlerMelden. The read stops at the first faulty line. A replacing read that
// failed, or that took a line otherwise than the writer gives it back (a header with
// more than the writer's words, a TAB or line separator that the writer makes a blank),
// marks the file as not read whole (platform/Aufbewahrung.h); the latter still returns true.
// What is remembered of the library's file for the check before a save (platform/
// Dateistaende.h) is replaced only by a replacing read that succeeded; one that failed
// leaves it as it was, for the library the caller brings back.
bool FormulierungenLesen(const QString& Datei, bool Hinzufuegen);

// Writes the whole library to the file and makes it the library's file. A file that a
// replacing read could not read whole is first kept beside it (platform/Aufbewahrung.h)
// and the copy named in a report. False (with a message, library and change flag
// untouched) when the file could not be kept or written.
bool FormulierungenSpeichern(const QString& Datei);

// The file has no escaping: a line break or TAB inside a text would split it or break the
// line structure, so each (a CR LF pair as one) becomes a blank.
QString EinzeiligMachen(QString Text);
