/*
 * Builds the design rectangles in twips for page 0 on picAnsicht(0), then adjusts them to the page
 * size. The seven buttons share one width, which KnopfreiheAnordnen chains from the first button's
 * Left, and the student table takes the rest of the page. The caption, the class list and the
 * input box keep their design rectangles.
 */
#include "mainwindow/LayoutSchuelerliste.h"

Seitenanordnung SchuelerlisteEntwurf(const Masse& m)
{
    const QString seite = QStringLiteral("picAnsicht(0)");
    Seitenanordnung a;
    auto& p = a.Plaetze;
    p["zzzL12"] = EntwurfsPlatz(seite, 165, 240, 855, 255, m);
    p["cbSKlasse"] = EntwurfsPlatz(seite, 765, 195, 855, 315, m);
    p["btSNeueKlasse"] = EntwurfsPlatz(seite, 1890, 120, 975, 480, m);
    p["btSKlasseLoeschen"] = EntwurfsPlatz(seite, 2850, 120, 975, 480, m);
    p["btSNeuesFach"] = EntwurfsPlatz(seite, 4035, 120, 1050, 480, m);
    p["btSFachLoeschen"] = EntwurfsPlatz(seite, 5070, 120, 1215, 480, m);
    p["btSNeuerSchueler"] = EntwurfsPlatz(seite, 6480, 120, 1200, 480, m);
    p["btSSchuelerLoeschen"] = EntwurfsPlatz(seite, 7680, 120, 1185, 480, m);
    p["btSAlteKlassen"] = EntwurfsPlatz(seite, 8865, 120, 1215, 480, m);
    p["tblSSchueler"] = EntwurfsPlatz(seite, 120, 660, 9975, 3915, m);
    p["txtSEingabe"] = EntwurfsPlatz(seite, 1140, 1200, 975, 270, m);
    return a;
}

Seitenanordnung SchuelerlisteAnordnen(Seitenanordnung a, const Seiteneingaben& e)
{
    Anordner s(a);
    // btSNeueKlasse keeps its design Left of 126 px. The gaps of 10 px open the second and third
    // groups. Each button gets (W - 155) / 7, which is about 64.14 px on a 604 px page, rounded
    // per button.
    KnopfreiheAnordnen(s,
                       {{"btSNeueKlasse", 0},
                        {"btSKlasseLoeschen", 0},
                        {"btSNeuesFach", 10},
                        {"btSFachLoeschen", 0},
                        {"btSNeuerSchueler", 10},
                        {"btSSchuelerLoeschen", 0},
                        {"btSAlteKlassen", 0}},
                       (e.W - 155) / 7);
    // The table keeps its design Left of 8 px and Top of 44 px, so it ends 7 px before the page's
    // right edge and 5 px above its bottom.
    s.Breite("tblSSchueler", e.W - 15);
    s.Hoehe("tblSSchueler", e.H - 49);
    return a;
}
