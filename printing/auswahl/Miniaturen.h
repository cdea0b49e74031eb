#pragma once
// The small pictures of the printed forms beside the options of the print choice.
class PictureBox;

enum class Miniatur {
    Probe,         // form 0 standard, 1 statistics (portrait)
    NotenKlasse,   // form 0 standard, 1 empty with names, 2 empty (landscape)
    NotenSchueler  // form 0 standard, 1 empty with subjects, 2 empty (landscape)
};

void MiniaturZeichnen(PictureBox& bild, Miniatur art, int form);
