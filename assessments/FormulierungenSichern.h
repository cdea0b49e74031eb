#pragma once
// The save question of the phrase library and its restore from the backup copy.
#include <QString>

// Asks to save unsaved changes of the library; true when the caller may go on
// (nothing to save, saved, or the changes discarded), false when it must stop.
bool FormulierungenSpeichernFragen();

// Offers to restore the library's file from its backup copy (".bak" beside it, see
// KopieDaneben) and then reads it anew; the file replaced is kept as "_err.txt" (see
// DateiDanebenBewahren). True when the restored file was read whole.
bool FormulierungenWiederherstellen(const QString& Datei);
