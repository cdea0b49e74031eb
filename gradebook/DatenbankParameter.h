#pragma once
// The part of Parameter that is saved with a grade database: defaults, validation,
// today's school year, and starting a new, empty, untitled database.
#include <QDate>
#include <QString>
#include <QStringList>

struct ParameterSatz;

// The choosable school years "1995/96" to "2029/30" (the entries of cbJahrgang).
QStringList Schuljahre();
// The school year of today by the program's clock (Uhr.h): from 15 August on the new one.
QString SchuljahrHeute();
// A school year after the year box's last entry and not later than today's, written as
// SchuljahrHeute writes it: the program set it itself as today's, as no teacher can
// choose it, so replacing it by today's school year loses nothing.
bool SelbstGesetztesSchuljahr(const QString& jahr, const QString& letzterEintrag, const QString& heute);

// A change date ("24.02.") joined with 1999 and read as a date; false when it forms
// none. The options dialog checks the dates with the same rule, so that a date it
// accepts is never replaced when the database is read again.
bool WechselDatumLesen(const QString& text, QDate& datum);

// The ten saved parameters and the 14 student data titles to their defaults.
void ParameterVorbelegen();
// Replaces every invalid saved parameter by its default, and an empty student data
// title by its own default. Returns false when a change date is no date at all (it has
// then been given its default too); the reader treats that as a read error.
bool ParameterPruefen();

// The ten parameters saved in a database's [Parameter] line are the same in both
// (the titles are not compared).
bool GespeicherteParameterGleich(const ParameterSatz& a, const ParameterSatz& b);

// Starts a new, empty, untitled database. While the main window is shown it asks the
// save question first and keeps the tables when that is cancelled.
void DatenbankNeu();

// Main window caption: Programmtitel, " - " and the file name of the setting AutoDatei.
void HauptfensterTitelSetzen();
