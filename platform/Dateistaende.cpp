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
    static std::array<Gemerkt, 3> staende;
    return staende;
}

QString Schluessel(const QString& Datei)
{
    return QFileInfo(Datei).absoluteFilePath();
}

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

bool AusserhalbGeaendert(const QString& Datei)
{
    if (NichtsGemerkt())
        return false;
    Gemerkt* g = Finden(Datei);
    if (!g)
        return false;
    Dateistand jetzt;
    if (!DateistandLesen(Datei, jetzt))
        return false;
    if (jetzt == g->stand && g->verlaesslich)
        return false;
    Pruefsumme summe;
    Dateistand gelesen;
    if (jetzt.groesse != g->stand.groesse || !DateiPruefsumme(Datei, summe, gelesen) || summe != g->summe)
        return true;
    g->stand = gelesen;
    g->verlaesslich = Verlaesslich(gelesen);
    return false;
}
