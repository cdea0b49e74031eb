#pragma once
// The save question before the open database is replaced or left, and the restore of
// the database from its backup copy.
#include <QString>

// Asks whether unsaved changes are to be saved and saves them. True: the caller may go
// on (nothing to save, saved, or discarded). False: the caller must stop (cancelled,
// or the save failed).
bool DatenbankSpeichernFragen();

// Restores the database Datei from its backup copy (".bak" beside it, see
// KopieDaneben) after asking; the current file is kept beside it first (see
// DateiDanebenBewahren), and nothing is replaced when it cannot be kept.
void DatenbankWiederherstellen(const QString& Datei);
