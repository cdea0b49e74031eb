#pragma once
// Writers of the grade database file: the whole database held in memory, every school year.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes format 3.0 and makes the file the current database (AutoDatei, caption,
// DatenGeaendert false). The previous file stays whole until the new one is complete.
// On failure a message says so, nothing else changes, and the result is false.
bool DatenbankSchreiben(const QString& Datei);
// The same in format 2.0, without the assessments.
bool DatenbankSchreiben20(const QString& Datei);

// The file's bytes as the writers write them, and its lines (without line ends).
QByteArray DatenbankBytes(bool version30);
QStringList DatenbankZeilen(bool version30);

// The message of a failed write (shown with OK and the title "Warnung:").
QString SchreibfehlerText(const QString& Datei);
