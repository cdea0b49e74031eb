#pragma once
// The one printer of the program: the printer dialog sets it up, every printout uses it.
// It starts as A4 with 5 mm margins at a fixed 600 dpi, so printer-pixel line weights are
// the same on every printer and in a PDF file.
class QPrinter;

QPrinter& Drucker();

// Whether a job can begin: not on a PDF printer without a file name (Qt's printer when
// none is installed). Qt marks such a printer active before it finds it has nowhere to
// write, and an active printer refuses every later setting, the printer dialog's too.
bool DruckerKannBeginnen();

// Puts back the fixed resolution, which choosing a printer may have changed; before a job.
void DruckerAufloesungSetzen();

// Orientation as the printouts name it: 1 portrait, 2 landscape.
int DruckerAusrichtung();
void DruckerAusrichtungSetzen(int ausrichtung);

// The physical page of the current orientation in twips (A4: 11906 x 16838 upright).
int DruckerSeitenbreiteTwips();
int DruckerSeitenhoeheTwips();
// The drawable area in centimetres (A4 upright: 20.0 x 28.7).
double DruckerFlaecheBreiteCm();
double DruckerFlaecheHoeheCm();
