#pragma once
// A library file that was not read whole holds more than the library in memory, which
// keeps it as its file all the same (a failed start-up read leaves the setting naming it).
// Before the library is written over such a file, the file is kept beside it, so that a
// save never cuts off on disk what could not be read.
#include <QString>

// After a replacing read of the file: not whole / whole.
void UnvollstaendigeDateiMerken(const QString& Datei);
void UnvollstaendigeDateiVergessen(const QString& Datei);

// Before the library is written over Datei. When Datei was not read whole and exists, its
// bytes are kept in the first of Datei_err.txt, Datei_err2.txt, ... Datei_err9.txt that
// is free or already holds them (an older kept copy is never replaced); Kopie names it.
// True with an empty Kopie when there is nothing to keep; false when the bytes could not
// be kept, and then the library must not be written there.
bool UnvollstaendigeDateiBewahren(const QString& Datei, QString& Kopie);
