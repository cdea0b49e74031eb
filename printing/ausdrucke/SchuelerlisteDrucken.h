#pragma once
// The student list: one box per row of the student table, the column titles first,
// one to three printed lines per box, in one or two page columns.
#include <QString>
#include <vector>

#include "gradebook/Definitionen.h"

class Gitteransicht;

// The layout of a form (1 to 4; any other value gives form 1) for a class with this many
// subject columns; forms 3 and 4 show at most 20 of them.
SchuelerlisteLayoutSatz SchuelerlisteLayoutFuer(int form, int faecherSpalten);

// Boxes per page column for 1 to 3 lines per box (47, 24, 16).
int SchuelerlisteBoxenJeSpalte(int zeilen);
// Width of a page column in cm: 17 for one, 8 for two.
float SchuelerlisteSeitenspaltenbreite(int seitenspalten);

// One box of a page: grid row and top left corner in cm.
struct SchuelerlisteBox {
    int zeile;
    float x;
    float y;
};
// The boxes of every page for a student table of this many rows (rows 1 to rows - 2 are
// printed); no page when there are fewer than three rows.
std::vector<std::vector<SchuelerlisteBox>> SchuelerlisteSeiten(int rows, const SchuelerlisteLayoutSatz& layout);

struct SchuelerlisteEingaben {
    QString klasse;
    QString jahr;
    int faecherSpalten = 0;
    const Gitteransicht* tabelle = nullptr; // tblSSchueler
    int form = 1;
};

// Fills SchuelerlisteLayout and draws the list on Zeichenziel: every page on the
// printer, the first elsewhere.
void SchuelerlisteZeichnen(const SchuelerlisteEingaben& e);
