#pragma once
// Phrases are stored in a general form (rating mark, blank, text for a boy with "*****"
// for the first name) and shown adapted to the current student's first name and sex.
#include <QString>

// Every occurrence of Suche by Ersatz, case-sensitive, left to right, without overlap and
// without looking at what was inserted; an empty Suche replaces nothing.
QString TextErsetzen(const QString& Text, const QString& Suche, const QString& Ersatz);

// Masculine forms to feminine ones, and back, in the order of the word-form table.
QString WeiblichMachen(QString Text);
QString MaennlichMachen(QString Text);

// The phrase as the grid shows it: the first name for "*****", feminine forms when not
// male, then without its mark and blank.
QString FloskelZeigen(const QString& Gespeichert, const QString& Vorname, bool Maennlich);

// A typed phrase back in general form: the first name (without its outer blanks; an
// empty name replaces nothing) becomes "*****", feminine forms become masculine.
QString FloskelVerallgemeinern(const QString& Text, const QString& Vorname, bool Weiblich);

// Blanks off both ends, nothing else (CR, LF and TAB stay).
QString LeerzeichenAbschneiden(const QString& Text);

// The stored form of an edited phrase: the stored mark and blank before the general text,
// "o " for a new phrase or a stored text too short to hold a mark and a blank.
QString FloskelSpeicherform(const QString& Bisher, const QString& Allgemein, bool Neu);
