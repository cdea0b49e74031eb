#pragma once
// Copies of a library file kept beside it, so that no save and no restore loses what was
// on disk. A file that was not read whole holds more than the library in memory, which
// keeps it as its file all the same (a failed start-up read leaves the setting naming it):
// before the library is written over such a file, the file is kept beside it.
#include <QString>

// Copies the file's bytes to the first of Datei_err.txt, Datei_err2.txt, ... Datei_err9.txt
// that is free or already holds them; an older copy with other bytes is never replaced.
// Kopie names that copy, or Datei_err.txt when the bytes could not be kept (false).
bool DateiDanebenBewahren(const QString& Datei, QString& Kopie);

// After a replacing read of the file: not whole / whole.
void UnvollstaendigeDateiMerken(const QString& Datei);
void UnvollstaendigeDateiVergessen(const QString& Datei);

// Before the library is written over Datei: a file that was not read whole and exists is
// kept with DateiDanebenBewahren. True with an empty Kopie when there is nothing to keep;
// false when it could not be kept, and then the library must not be written there.
bool UnvollstaendigeDateiBewahren(const QString& Datei, QString& Kopie);
