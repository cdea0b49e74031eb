#pragma once
// The save of a file the program read before and writes over (the database, the phrase
// library, the parameter file). Whatever another program put there since the program read
// or last wrote it, and what the program did not read whole, is kept beside first; the
// new file takes its place atomically, and what the program then remembers of it is the
// state of the file it wrote itself.
#include <QByteArray>
#include <QString>

#include <functional>

#include "platform/Aufbewahrung.h"
#include "platform/Dateistaende.h"

struct Ueberschreibung {
    enum class Ergebnis {
        Geschrieben,      // the file holds the bytes now
        NichtAufbewahrt,  // what was there had to be kept and could not be: nothing written
        NichtGeschrieben  // the write failed: the old file is unchanged
    };
    Ergebnis ergebnis = Ergebnis::NichtGeschrieben;
    Aufbewahrung bewahrt = Aufbewahrung::Bewahrt; // with NichtAufbewahrt, why
    QString kopie;                                // where the old file was kept; empty: nothing to keep
    Bewahrgrund grund = Bewahrgrund::Unvollstaendig;
    // Where a second version was kept, one another program wrote while the save ran, when
    // the file there before was kept as well (in kopie).
    QString nachkopie;
};

Ueberschreibung GemerkteDateiSchreiben(GemerkteDatei art, const QString& Datei, const QByteArray& bytes);

// For tests: another program's hand on the file, right before the program looks at it (the
// new file is whole on the disk then), right after that look, and right after the new file
// took its place.
enum class Schreibstelle { VorDerPruefung, VorDemEinsetzen, NachDemEinsetzen };
void SchreibhakenSetzen(std::function<void(const QString& pfad, Schreibstelle stelle)> haken);
