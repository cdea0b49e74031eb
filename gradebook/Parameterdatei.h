#pragma once
// The parameter file "Leistungskontor.ini" in the program folder: the three
// grade-boundary distributions and the test names of the grade levels 1 to 13.

// Takes MaxNote from the settings, then the distributions and test names from the file.
// What the file does not name keeps its value. A file that cannot be read, or that
// has a foreign first line, gives a message and leaves the tables as they are.
void ParameterDateiLesen();

// Writes the file from the current tables (atomically). A file that the reader refused
// in this session is left alone, so that closing the program cannot wipe it; the
// result is then false. A failed write shows a message and gives false too.
bool ParameterDateiSchreiben();
