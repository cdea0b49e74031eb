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

// Where the look's state cannot tell a later change (coarse times, changed just before), the
// look's bytes are what a later look compares: those it kept beside, or the file's.
void BytesDesBlicks(const QString& Datei, const QString& kopie, Dateiblick& blick)
{
    if (!blick.da || Verlaesslich(blick.stand))
        return;
    Dateistand gelesen;
    if (!kopie.isEmpty())
        blick.summeDa = DateiPruefsumme(kopie, blick.summe, gelesen);
    else if (!blick.summeDa && DateiPruefsumme(Datei, blick.summe, gelesen)) {
        blick.stand = gelesen;
        blick.summeDa = true;
    }
}

// The file at pfad, of state s, is the one the look saw: the same file, of the same size and
// times (but the ctime, for a file moved since), where those can tell a change; else, or
// where only its times changed, the same bytes as far as the look knows them.
bool WieGesehen(const QString& pfad, const Dateistand& s, const Dateiblick& blick, bool verschoben)
{
    if (!blick.da || s.groesse != blick.stand.groesse)
        return false;
    if (s.geraet == blick.stand.geraet && s.knoten == blick.stand.knoten && s.geaendert == blick.stand.geaendert
        && (verschoben || s.status == blick.stand.status) && Verlaesslich(blick.stand))
        return true;
    Pruefsumme summe;
    Dateistand gelesen;
    return blick.summeDa && DateiPruefsumme(pfad, summe, gelesen) && summe == blick.summe;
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
    Dateiblick blick; // the old file as the look found it
    Dateistand danach;
    bool danachDa = false;
    bool nachgesehen = false;
    const auto nachsehen = [&] {
        Melden(Datei, Schreibstelle::NachDemEinsetzen);
        danachDa = DateistandLesen(Datei, danach);
        nachgesehen = true;
    };
    // What another program wrote after the look (the file at quelle) is kept beside.
    const auto nachBewahren = [&](const QString& quelle) {
        QString kopie;
        const Aufbewahrung a = DateiDanebenBewahren(Datei, kopie, quelle);
        u.nachkopie = kopie;
        return a;
    };
    // The look at the old file comes once the new one is whole on the disk, so that only
    // the moment of putting it in place is left to another program's change; where the
    // file system exchanges the two in one step, the old file taken out is looked at too,
    // and where it cannot, the file is looked at once more right before the rename.
    const bool geschrieben = DateiSchreibenTauschen(
        Datei, bytes,
        [&](const Dateistand& neu) {
            Melden(Datei, Schreibstelle::VorDerPruefung);
            u.bewahrt = VorDemUeberschreibenBewahren(Datei, u.kopie, u.grund, &blick);
            if (u.bewahrt == Aufbewahrung::Bewahrt)
                BytesDesBlicks(Datei, u.kopie, blick);
            eigener = neu;
            Melden(Datei, Schreibstelle::VorDemEinsetzen);
            return u.bewahrt == Aufbewahrung::Bewahrt;
        },
        [&](const QString& alt) {
            nachsehen();
            Dateistand s;
            if (!DateistandLesen(alt, s))
                return false; // no file of the program's kind: left where it is
            // Its ctime went on with the exchange; the rest tells whether it is still the file looked at.
            if (WieGesehen(alt, s, blick, true))
                return true;
            // Another program put it there or wrote it after the look.
            if (nachBewahren(alt) == Aufbewahrung::Bewahrt)
                return true;
            u.nachkopie = alt;
            return false;
        },
        [&] {
            // Changed since the look: the look again, keeping what is there now, until the file
            // stays as looked at; only the rename itself is left to another program's change.
            for (int runde = 0; runde < Leseversuche; ++runde) {
                Dateistand s;
                if (!DateistandLesen(Datei, s) || WieGesehen(Datei, s, blick, false))
                    return true; // as looked at, or gone: nothing to keep
                blick = Dateiblick {};
                blick.da = true;
                blick.stand = s;
                const Aufbewahrung a = nachBewahren(QString());
                if (a != Aufbewahrung::Bewahrt) {
                    u.bewahrt = a;
                    return false;
                }
                BytesDesBlicks(Datei, u.nachkopie, blick);
            }
            u.bewahrt = Aufbewahrung::NichtGelesen; // it keeps changing
            return false;
        });
    // Of two copies, the first named is the one kept first; a version kept again is one.
    if (u.nachkopie == u.kopie)
        u.nachkopie.clear();
    if (!u.nachkopie.isEmpty() && (u.kopie.isEmpty() || u.bewahrt != Aufbewahrung::Bewahrt)) {
        u.kopie = u.nachkopie;
        u.nachkopie.clear();
        u.grund = Bewahrgrund::Geaendert;
    }
    if (!geschrieben) {
        // Only the looks set bewahrt: anything else that failed was the write.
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
