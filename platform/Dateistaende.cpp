/*
 * Keeps one static slot per GemerkteDatei kind, holding the absolute path, state and checksum of
 * the file the program last read whole or wrote. DateistandMerken fills a slot, and the
 * DateistandVergessen overloads empty one. AusserhalbGeaendert compares a fresh look at the file
 * with its slot, first by state and size, then by checksum. A path is held in one slot at most.
 */
#include "platform/Dateistaende.h"

#include <QFileInfo>

#include <array>

#include "platform/Textdatei.h"

namespace {
struct Gemerkt {
    QString schluessel; // the absolute path; empty: nothing remembered
    Dateistand stand;
    bool verlaesslich = false;
    Pruefsumme summe;
};

std::array<Gemerkt, 3>& Staende()
{
    // Indexed by the GemerkteDatei value: three slots, one per enumerator.
    static std::array<Gemerkt, 3> staende;
    return staende;
}

QString Schluessel(const QString& Datei)
{
    return QFileInfo(Datei).absoluteFilePath();
}

// Matches the absolute path as a string; a different path to the same file (a link) is not found
// here.
Gemerkt* Finden(const QString& Datei)
{
    const QString schluessel = Schluessel(Datei);
    for (Gemerkt& g : Staende())
        if (!g.schluessel.isEmpty() && g.schluessel == schluessel)
            return &g;
    return nullptr;
}

bool NichtsGemerkt()
{
    for (const Gemerkt& g : Staende())
        if (!g.schluessel.isEmpty())
            return false;
    return true;
}
}

void DateistandMerken(GemerkteDatei art, const QString& Datei, const Dateistand& stand, const Pruefsumme& summe,
                      bool verlaesslich)
{
    Gemerkt& g = Staende()[size_t(art)];
    g.schluessel = Schluessel(Datei);
    g.stand = stand;
    // The state's own reliability is checked again, so a caller's true cannot make the state alone
    // count where Verlaesslich says it cannot.
    g.verlaesslich = verlaesslich && Verlaesslich(stand);
    g.summe = summe;
    // One file known under two kinds (the library saved over the database, say) is the newer one's.
    for (Gemerkt& andere : Staende())
        if (&andere != &g && andere.schluessel == g.schluessel)
            andere = Gemerkt {};
}

void DateistandVergessen(GemerkteDatei art)
{
    Staende()[size_t(art)] = Gemerkt {};
}

void DateistandVergessen(const QString& Datei)
{
    if (NichtsGemerkt())
        return;
    // A file is remembered under one kind at most (see DateistandMerken).
    if (Gemerkt* g = Finden(Datei))
        *g = Gemerkt {};
}

bool AusserhalbGeaendert(const QString& Datei, Dateiblick* blick)
{
    Dateiblick eigener;
    Dateiblick& b = blick ? *blick : eigener;
    b = Dateiblick {};
    // NichtsGemerkt spares resolving the path while every slot is empty.
    Gemerkt* g = NichtsGemerkt() ? nullptr : Finden(Datei);
    if (!g) {
        if (blick)
            b.da = DateistandLesen(Datei, b.stand);
        return false;
    }
    // A file that is gone gives false: there is nothing on disk to keep.
    if (!DateistandLesen(Datei, b.stand))
        return false;
    b.da = true;
    if (b.stand == g->stand && g->verlaesslich) {
        b.summeDa = true;
        b.summe = g->summe;
        return false;
    }
    // A different size proves different bytes without reading them.
    if (b.stand.groesse != g->stand.groesse)
        return true;
    Dateistand gelesen;
    // A file whose checksum cannot be read counts as changed, so the caller keeps it rather than
    // writing over it.
    if (!DateiPruefsumme(Datei, b.summe, gelesen))
        return true;
    // What the look saw is the file as the checksum read it.
    b.stand = gelesen;
    b.summeDa = true;
    if (b.summe != g->summe)
        return true;
    // Same bytes, new times: the slot takes the new state, so that the next look may stop at the
    // state comparison.
    g->stand = gelesen;
    g->verlaesslich = Verlaesslich(gelesen);
    return false;
}
