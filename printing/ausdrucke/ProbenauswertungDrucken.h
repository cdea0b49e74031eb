#pragma once
// The evaluation of one test on one portrait page: header, grade boundaries, the
// participants with points and grades (standard form) or the points distribution as a
// list (statistics form), the average and both distribution charts.
#include <QString>
#include <array>
#include <utility>
#include <vector>

class Gitteransicht;

struct ProbenauswertungEingaben {
    QString klasseFach;      // cbPKlasseFach
    QString probe;           // cbPProbe
    QString datum;
    QString thema;
    QString dateiname;
    QString gesamtpunktzahl;
    QString notenschnitt;
    std::array<QString, 5> grenzen; // txtNGrenze(0..4)
    const Gitteransicht* punkte = nullptr; // tblPPunkte
    QString form = QStringLiteral("1");     // "1" standard, "2" statistics, else nothing
};

// Subject name & ":  " & test & " in Klasse " & designation; without a class-subject
// the subject reads "Fach".
QString ProbenauswertungTitel(const QString& klasseFach, const QString& probe);

// The lines of the points distribution: each points value (locale text, "17,5" or "30")
// of 0 to the total in half points whose count is above 0, with its count; none when the
// total has more than 400 half points.
std::vector<std::pair<QString, int>> Punkteverteilungsliste(const QString& gesamtpunktzahl);

// A temporary student (identifier below 1000) is printed in italics; so are the points and
// grade of a row whose points are negative (a grade typed by hand).
bool ZeitweiligerSchueler(const QString& kennung);
bool NoteVonHand(const QString& punkte);

void ProbenauswertungZeichnen(const ProbenauswertungEingaben& e);
