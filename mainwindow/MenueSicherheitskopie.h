#pragma once
// The backup copy of the grade database and of the phrase library: the file copied beside
// itself with ".bak" in place of its four-character extension (appended to a name without one).
#include <QString>

// "D:/Noten/klasse.txt" gives "D:/Noten/klasse.bak", "D:/Noten/noten" "D:/Noten/noten.bak".
QString SicherheitskopiePfad(const QString& Datei);

enum class Sicherheitskopie {
    Erstellt,
    Fehlgeschlagen, // the file could not be read or the copy not written; an existing copy stays
    Verweigert      // the file was not read whole and an older copy with other bytes exists
};

// Copies Datei to its backup path, replacing an existing copy. A file that the program
// could not read whole is the damaged one: it must not replace an older, readable copy.
Sicherheitskopie SicherheitskopieErstellen(const QString& Datei);

// Makes the copy and tells the user how it went: Erstellt on success, a warning otherwise.
// Beschreibung names the file ("Die Datenbank X"), Was what the user saves first before a
// refused copy ("die Datenbank (Datei › Speichern)").
void SicherheitskopieErstellenUndMelden(const QString& Datei, const QString& Beschreibung, const QString& Was,
                                        const QString& Erstellt);
