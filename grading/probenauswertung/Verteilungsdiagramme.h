#pragma once
// The bar charts of the evaluated test: points in half-point steps with the grade
// boundaries marked, and grades. Both draw on Zeichenziel (nothing while it is empty) into
// a rectangle given as fractions of its drawable width and height, in twips, and read the
// counts of the last evaluation (PunkteHaeufigkeit, NotenHaeufigkeit) and MaxNote.
#include <QString>
#include <array>

// The test tab's total and boundary texts as the charts read them.
struct Diagrammeingaben {
    QString gesamtpunktzahl;
    std::array<QString, 5> grenzen;
};

void PunkteverteilungZeichnen(const Diagrammeingaben& e, float Left, float Top, float Width, float Height);
void NotenverteilungZeichnen(float Left, float Top, float Width, float Height);

// The same, reading the total and the boundaries from the main window's test tab.
void PunkteverteilungZeichnen(float Left, float Top, float Width, float Height);

// Points Zeichenziel at each chart box of the test tab in turn (picPunkte, then picNoten,
// where it stays) and draws its chart over the whole box.
void DiagrammeZeichnen();
