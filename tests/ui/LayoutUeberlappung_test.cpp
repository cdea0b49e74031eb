// Every page at the minimum and a large window, with the bars and the photo option on
// and off: each shown control has a size, lies inside its container and overlaps none
// of its siblings.
#include <gtest/gtest.h>

#include <QStringList>

#include "mainwindow/LayoutFenster.h"

namespace {
// Controls whose design box is wider than what they show (labels, option buttons) may
// run into their neighbour's box; the floating edit boxes lie over their table by design.
bool BeschriftungsBox(const QString& name)
{
    return name.startsWith("zzz") || name.startsWith("ob");
}

bool Eingabefeld(const QString& name)
{
    return QStringList{"txtSEingabe", "txtEingabe", "txtN1Eingabe", "txtN2Eingabe", "txtBEingabe",
                       "txtBEingabe2"}
        .contains(name);
}

QStringList Fehler(const Fensteranordnung& f)
{
    QStringList fehler;
    const auto& plaetze = f.Steuerelemente.Plaetze;
    auto groesse = [&](const QString& container) {
        if (container.startsWith("picAnsicht"))
            return QSize(f.Seitenrechteck.size());
        return plaetze.value(container).Rechteck.size();
    };
    auto sichtbar = [&](const QString& name) {
        for (QString n = name; plaetze.contains(n); n = plaetze.value(n).Container) {
            if (!plaetze.value(n).Sichtbar)
                return false;
        }
        return true;
    };
    QStringList namen = plaetze.keys();
    namen.sort();
    for (const QString& name : namen) {
        const Platz& p = plaetze.value(name);
        if (!sichtbar(name) || Eingabefeld(name))
            continue;
        const QRect& r = p.Rechteck;
        if (r.width() <= 0 || r.height() <= 0)
            fehler << name + " ohne Groesse";
        const QSize c = groesse(p.Container);
        const bool innen = BeschriftungsBox(name)
                               ? r.x() >= 0 && r.y() >= 0 && r.x() < c.width() && r.y() < c.height()
                               : r.x() >= 0 && r.y() >= 0 && RechterRand(r) <= c.width() &&
                                     UntererRand(r) <= c.height();
        if (!innen)
            fehler << name + " ragt aus " + p.Container;
        if (BeschriftungsBox(name))
            continue;
        for (const QString& andere : namen) {
            const Platz& q = plaetze.value(andere);
            if (andere <= name || q.Container != p.Container || !sichtbar(andere) ||
                Eingabefeld(andere) || BeschriftungsBox(andere))
                continue;
            // The boundary boxes are stacked so that their borders overlap by 30 twips.
            const QRect schnitt = r.intersected(q.Rechteck);
            if (name.startsWith("txtNGrenze") && andere.startsWith("txtNGrenze") &&
                schnitt.height() <= 2)
                continue;
            if (!schnitt.isEmpty())
                fehler << name + " ueberlappt " + andere;
        }
    }
    return fehler;
}

TEST(LayoutUeberlappung, AlleSeitenKleinUndGross)
{
    const QSize fenster[] = {{640, 400}, {1920, 1200}, {1024, 768}};
    for (const QSize& g : fenster) {
        for (int leisten = 0; leisten < 4; ++leisten) {
            RahmenEingaben e;
            e.AussenBreite = g.width() * 15;
            e.AussenHoehe = g.height() * 15;
            e.Symbolleiste = leisten & 1;
            e.Statusleiste = leisten & 2;
            for (int T = 0; T < 5; ++T) {
                for (bool passbild : {false, true}) {
                    for (int maxNote : {5, 6}) {
                        const QStringList f = Fehler(FensterAnordnen(e, T, maxNote, passbild));
                        EXPECT_TRUE(f.isEmpty()) << g.width() << "x" << g.height() << " Leisten " << leisten
                                                 << " Seite " << T << " Passbild " << passbild << ": "
                                                 << qPrintable(f.join(", "));
                    }
                }
            }
        }
    }
}
}
