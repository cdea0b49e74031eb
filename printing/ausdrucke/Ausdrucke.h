#pragma once
// The printouts of the five tabs. Each draws on Zeichenziel, which the print job or the
// preview has set (unit centimetres, orientation of its tab); see printing/Zeichenziel.h.

void ProbenauswertungDrucken();        // tab 1: test evaluation
void SchuelerlisteDrucken();           // tab 0: student list (ends the job after each page)
void NotenuebersichtKlasseDrucken();   // tab 2: grade overview of a class and subject
void NotenuebersichtSchuelerDrucken(); // tab 3: grade overview of a student
void BeurteilungenDrucken();           // tab 4: assessment sheets (ends the job after each page)
