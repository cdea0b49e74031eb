#pragma once
// The backup copy of the grade database: the file copied beside itself with ".bak" in
// place of its four-character extension (appended to a name without one).
#include <QString>

// "D:/Noten/klasse.txt" gives "D:/Noten/klasse.bak", "D:/Noten/noten" "D:/Noten/noten.bak".
QString SicherheitskopiePfad(const QString& Datei);

// Copies Datei to its backup path, replacing an existing copy. False when the file cannot
// be read or the copy cannot be written; an existing copy then stays as it was.
bool SicherheitskopieErstellen(const QString& Datei);
