#include "platform/Ueberschreiben.h"

#include "platform/Textdatei.h"

namespace {
std::function<void(const QString&, Schreibstelle)>& Schreibhaken()
{
    static std::function<void(const QString&, Schreibstelle)> haken;
    return haken;
}

void Melden(const QString& pfad, Schreibstelle stelle)
{
    if (Schreibhaken())
        Schreibhaken()(pfad, stelle);
}

// The file at the path is the one the program wrote: its place was not taken by another
// file, and nothing was written into it. Its ctime went on when it was put in place.
bool DerEigene(const Dateistand& eigener, const Dateistand& danach)
{
    return eigener.groesse >= 0 && danach.geraet == eigener.geraet && danach.knoten == eigener.knoten
        && danach.groesse == eigener.groesse && danach.geaendert == eigener.geaendert;
}
}

void SchreibhakenSetzen(std::function<void(const QString& pfad, Schreibstelle stelle)> haken)
{
    Schreibhaken() = std::move(haken);
}

Ueberschreibung GemerkteDateiSchreiben(GemerkteDatei art, const QString& Datei, const QByteArray& bytes)
{
    Ueberschreibung u;
    Dateistand eigener;
    Dateistand blick; // the old file as the look found it
    bool blickDa = false;
    Dateistand danach;
    bool danachDa = false;
    bool nachgesehen = false;
    const auto nachsehen = [&] {
        Melden(Datei, Schreibstelle::NachDemEinsetzen);
        danachDa = DateistandLesen(Datei, danach);
        nachgesehen = true;
    };
    // The look at the old file comes once the new one is whole on the disk, so that only
    // the moment of putting it in place is left to another program's change; where the
    // file system exchanges the two in one step, the old file taken out is looked at too.
    const bool geschrieben = DateiSchreibenTauschen(
        Datei, bytes,
        [&](const Dateistand& neu) {
            Melden(Datei, Schreibstelle::VorDerPruefung);
            blickDa = DateistandLesen(Datei, blick);
            u.bewahrt = VorDemUeberschreibenBewahren(Datei, u.kopie, u.grund);
            eigener = neu;
            Melden(Datei, Schreibstelle::VorDemEinsetzen);
            return u.bewahrt == Aufbewahrung::Bewahrt;
        },
        [&](const QString& alt) {
            nachsehen();
            // Its ctime went on with the exchange; the rest tells whether it is still the file looked at.
            Dateistand s;
            if (!DateistandLesen(alt, s))
                return false; // no file of the program's kind: left where it is
            if (blickDa && s.geraet == blick.geraet && s.knoten == blick.knoten && s.groesse == blick.groesse
                && s.geaendert == blick.geaendert)
                return true;
            // Another program put it there or wrote it after the look.
            u.grund = Bewahrgrund::Geaendert;
            if (DateiDanebenBewahren(Datei, u.kopie, alt) == Aufbewahrung::Bewahrt)
                return true;
            u.kopie = alt;
            return false;
        });
    if (!geschrieben) {
        // Only the look sets bewahrt: anything else that failed was the write.
        u.ergebnis = u.bewahrt != Aufbewahrung::Bewahrt ? Ueberschreibung::Ergebnis::NichtAufbewahrt
                                                        : Ueberschreibung::Ergebnis::NichtGeschrieben;
        return u;
    }
    // Right after, with nothing run in between: what is there now is the program's own file
    // only when it is the same file, of the same size and write time. Else another program
    // changed it that moment, and the state of the file written is remembered, which the
    // next save finds changed.
    if (!nachgesehen)
        nachsehen();
    const Pruefsumme summe = PruefsummeVon(bytes);
    if (danachDa && DerEigene(eigener, danach))
        DateistandMerken(art, Datei, danach, summe);
    else if (eigener.groesse >= 0)
        DateistandMerken(art, Datei, eigener, summe);
    else // the new file's state could not be told: the next save compares the bytes
        DateistandMerken(art, Datei, danach, summe, false);
    UnvollstaendigeDateiVergessen(Datei);
    u.ergebnis = Ueberschreibung::Ergebnis::Geschrieben;
    return u;
}
