#pragma once
// The assessment sheets of a class: a name column and a text column on numbered portrait
// pages, one row per student of the assessment table.
#include <QString>

class Gitteransicht;

struct BeurteilungenEinstellungen {
    bool breiteAutomatisch = false; // name column as wide as the longest name plus 1
    bool hoeheMinMax = true;        // row height between minimum and maximum
    bool leertabelle = true;        // the texts are not printed
    float schriftgroesse = 10;
    float breiteGenau = 6;
    float hoeheGenau = 2;
    float hoeheMin = 2;
    float hoeheMax = 3;
};

// The settings as stored; a size, width or height that is no number or not above 0 takes
// its key's default.
BeurteilungenEinstellungen BeurteilungenEinstellungenLesen();

// Rows per page R, row height H (cm) and page count P for n students on the 24 cm body.
struct BeurteilungenSeitenplan {
    int zeilen = 1;
    float hoehe = 24;
    int seiten = 1;
};
BeurteilungenSeitenplan BeurteilungenPlanen(int schueler, const BeurteilungenEinstellungen& e);

struct BeurteilungenEingaben {
    QString klasse;
    QString jahr;
    QString halbjahr;
    const Gitteransicht* tabelle = nullptr; // tblBeurteilungen: rows 1..Rows-2 students
    BeurteilungenEinstellungen einstellungen;
};

QString BeurteilungenTitel(const BeurteilungenEingaben& e);

// Draws the sheets on Zeichenziel: every page on the printer, the first elsewhere.
void BeurteilungenZeichnen(const BeurteilungenEingaben& e);
