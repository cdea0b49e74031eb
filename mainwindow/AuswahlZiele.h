#pragma once
// The table fills that the selection lists run directly when a box stays empty (or its
// wanted entry is chosen already). Each shows an empty table and switches its tab's
// controls off while its box has no chosen entry.

void PunktetabelleFuellen();   // points table and test header of tab 1
void Noten1Fuellen();          // grade table of a subject, tab 2
void Noten2Fuellen();          // grade table of a student, tab 3
void BeurteilungenFuellen();   // assessment table, tab 4
void FloskelbaumFuellen();     // learning-area tree of the phrase library, tab 4
