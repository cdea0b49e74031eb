#pragma once
// The arithmetic of the picture manager: a group photo fitted into its box, the 3:4
// cut-out chosen by its centre and its size (thousandths of the photo's width), the
// frame drawn over the fitted photo, and the size steps of the cursor keys. All sizes
// in one unit (the dialog uses twips); nothing here divides by zero.

constexpr int AusschnittMin = 10;
constexpr int AusschnittMax = 1000;
constexpr int AusschnittVorgabe = 300;

struct Rechteck {
    double x = 0;
    double y = 0;
    double breite = 0;
    double hoehe = 0;
};

struct Einpassung {
    bool gueltig = false;     // false for an empty photo or a collapsed box: draw nothing
    bool fuelltBreite = false; // the photo takes the box's width (and is centred vertically)
    Rechteck foto;             // the fitted photo inside the box
    double massstab = 0;       // box units per photo unit
};

// The photo fills the box's width when the box is at most as wide (relative to its
// height) as the photo, otherwise its height; it is centred in the other direction.
Einpassung Einpassen(double boxBreite, double boxHoehe, double fotoBreite, double fotoHoehe);

// The cut-out in the photo's own units: width groesse/1000 of the photo's width, height
// four thirds of that, centred at (mitteX, mitteY) given as fractions of the photo.
// Not limited to the photo.
Rechteck AusschnittImFoto(int groesse, double mitteX, double mitteY, double fotoBreite, double fotoHoehe);

// The cut-out as a frame over the fitted photo in the box.
Rechteck RahmenInBox(const Rechteck& ausschnitt, const Einpassung& e);

// The centre (fractions of the photo) under a point of the box; false when nothing is
// fitted (then the centre stays).
bool MitteAusPunkt(const Einpassung& e, double x, double y, double& mitteX, double& mitteY);

// The size after cursor down (times 0.9) and cursor up (times 1.1), rounded half to
// even and kept within AusschnittMin..AusschnittMax.
int AusschnittKleiner(int groesse);
int AusschnittGroesser(int groesse);
