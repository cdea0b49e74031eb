/*
 * Dispatches by tab index to the five page modules and chains frame, page size and page
 * arrangement into one run without widgets.
 */
#include "mainwindow/LayoutFenster.h"

#include "mainwindow/LayoutBeurteilungen.h"
#include "mainwindow/LayoutNotenlisten.h"
#include "mainwindow/LayoutProbenauswertung.h"
#include "mainwindow/LayoutSchuelerliste.h"

Seitenanordnung SeiteEntwurf(int T, const Masse& m)
{
    switch (T) {
    case 0: return SchuelerlisteEntwurf(m);
    case 1: return ProbenauswertungEntwurf(m);
    case 2: return NotenlisteFachEntwurf(m);
    case 3: return NotenlisteSchuelerEntwurf(m);
    case 4: return BeurteilungenEntwurf(m);
    // Any other index gives an empty arrangement, which SeiteAnordnen passes through apart from
    // the photo entry.
    default: return {};
    }
}

Seitenanordnung SeiteAnordnen(int T, Seitenanordnung a, const Seiteneingaben& e)
{
    switch (T) {
    case 0: a = SchuelerlisteAnordnen(std::move(a), e); break;
    case 1: a = ProbenauswertungAnordnen(std::move(a), e); break;
    case 2: a = NotenlisteFachAnordnen(std::move(a), e); break;
    case 3: a = NotenlisteSchuelerAnordnen(std::move(a), e); break;
    case 4: a = BeurteilungenAnordnen(std::move(a), e); break;
    default: break;
    }
    // On tab 1 frmFoto keeps what the test page step left in the arrangement.
    if (T != 1)
        a.Sichtbarkeit["frmFoto"] = e.Passbild;
    return a;
}

Fensteranordnung FensterAnordnen(const RahmenEingaben& r, int T, int maxNote, bool passbild)
{
    Fensteranordnung f;
    f.Rahmen_ = RahmenBerechnen(r);
    // The frame's rectangle is in pixels; multiplying by tx and ty turns it back into the twips
    // the page size is computed from.
    f.Seite = SeitengroesseBerechnen(f.Rahmen_.tabAnsicht.width() * r.M.tx,
                                     f.Rahmen_.tabAnsicht.height() * r.M.ty, r.M);
    f.Seitenrechteck = SeitenRechteck(f.Seite);
    Seiteneingaben e;
    e.W = f.Seite.W;
    e.H = f.Seite.H;
    e.M = r.M;
    e.MaxNote = maxNote;
    e.Passbild = passbild;
    f.Steuerelemente = SeiteAnordnen(T, SeiteEntwurf(T, r.M), e);
    return f;
}
