#pragma once
// What the program last read whole from, or wrote to, a file that it writes over later
// (the database, the phrase library, the parameter file). Another program may change
// such a file meanwhile: a sync tool, an editor, the program started a second time. A
// save must not write over what that program wrote without keeping it.
//
// Of each kind, only the file open now is remembered, as its state and a checksum of its
// bytes: what the program may still write over without a question, in a few bytes.
#include <QString>

#include "platform/Pruefsumme.h"
#include "platform/RegulaereDatei.h"

enum class GemerkteDatei { Datenbank, Formulierungen, Parameterdatei };

// After a read of the whole file, or the program's own write: the file's state then, and
// the checksum of the bytes read or written. Replaces what was remembered of that kind.
// With verlaesslich false the state alone never counts: the bytes are compared at the save.
void DateistandMerken(GemerkteDatei art, const QString& Datei, const Dateistand& stand, const Pruefsumme& summe,
                      bool verlaesslich = true);
// Nothing known of that kind any more (before it is read again, say).
void DateistandVergessen(GemerkteDatei art);
// Nothing known of the file any more (the user agreed to replace it).
void DateistandVergessen(const QString& Datei);

// What a look at a file found: its state, and where the look read them, the checksum of its
// bytes then. A later look tells by these whether the file is still the one looked at.
struct Dateiblick {
    bool da = false; // a regular file was there
    Dateistand stand;
    bool summeDa = false;
    Pruefsumme summe;
};

// True when the file at Datei is no longer what the program last read or wrote there:
// its bytes differ from those. A state that did not change says so where the file system's
// times can tell (Verlaesslich); else the file's bytes are compared with the checksum. Only
// its times changed (touched, attributes set by a backup tool): false, and the new state
// is taken. A file the program knows nothing of, or that is gone: false. blick, where given,
// gets what this look found.
bool AusserhalbGeaendert(const QString& Datei, Dateiblick* blick = nullptr);
