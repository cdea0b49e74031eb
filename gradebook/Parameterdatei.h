#pragma once
// The parameter file "Leistungskontor.ini" in the program folder: the three
// grade-boundary distributions and the test names of the grade levels 1 to 13.

// Takes MaxNote from the settings (anything but 5 counts as 6, so that every index
// derived from the scale stays in range), then the distributions and test names from the file.
// What the file does not name keeps its value. A file that cannot be read, or that
// has a foreign first line, gives a message and leaves the tables as they are. A file
// that the next write would not give back (a line or field with no place in the tables,
// a second row for one total or grade level, a first or column-header line other than
// the writer's) is marked as not read whole, with the tables read as always.
void ParameterDateiLesen();

enum class ParameterDateiErgebnis {
    Geschrieben,
    Verweigert,    // the reader refused this file in this session: left alone, no message
    Fehlgeschlagen // nothing written (the file could not be written, or not kept beside
                   // first); the writer has shown its message
};

// Writes the file from the current tables (atomically). A file that the reader refused
// in this session is left alone, so that closing the program cannot wipe it. A file not
// read whole is kept beside it first (Leistungskontor_err.ini), with a logged message.
ParameterDateiErgebnis ParameterDateiSchreiben();
