/*
 * Places the two grade-list pages' controls from design twips and stretches each grade table over
 * the page. The half-year button of page 2 is kept at the right edge, and both button rows go
 * through KnopfreiheAnordnen with an extra 10 before each later pair.
 */
#include "mainwindow/LayoutNotenlisten.h"

Seitenanordnung NotenlisteFachEntwurf(const Masse& m)
{
    const QString seite = QStringLiteral("picAnsicht(2)");
    Seitenanordnung a;
    auto& p = a.Plaetze;
    p["zzzL31"] = EntwurfsPlatz(seite, 150, 210, 1095, 255, m);
    p["cbN1KlasseFach"] = EntwurfsPlatz(seite, 1185, 165, 2055, 315, m);
    p["btN1NeuesFach"] = EntwurfsPlatz(seite, 3360, 75, 1215, 480, m);
    p["btN1FachLoeschen"] = EntwurfsPlatz(seite, 4560, 75, 1215, 480, m);
    p["btN1NeuerSchueler"] = EntwurfsPlatz(seite, 5880, 75, 1215, 480, m);
    p["btN1SchuelerLoeschen"] = EntwurfsPlatz(seite, 7080, 75, 1215, 480, m);
    p["btN1HJGrenzenFestlegen"] = EntwurfsPlatz(seite, 8400, 75, 1695, 480, m);
    p["tblN1Noten"] = EntwurfsPlatz(seite, 120, 615, 9975, 3975, m);
    p["txtN1Eingabe"] = EntwurfsPlatz(seite, 1125, 1080, 1005, 285, m);
    return a;
}

Seitenanordnung NotenlisteFachAnordnen(Seitenanordnung a, const Seiteneingaben& e)
{
    Anordner s(a);
    // Its right edge stays 7 px inside the page, whatever the page width.
    s.Links("btN1HJGrenzenFestlegen", e.W - 7 - s.Rechteck("btN1HJGrenzenFestlegen").width());
    // The table fills the page width less 15 px and the height less 45 px.
    s.Breite("tblN1Noten", e.W - 15);
    s.Hoehe("tblN1Noten", e.H - 45);
    // The last argument is (W - 364) / 4, which is 100 on a 764 px page; the 10 goes with the
    // first button of the student pair.
    KnopfreiheAnordnen(s,
                       {{"btN1NeuesFach", 0},
                        {"btN1FachLoeschen", 0},
                        {"btN1NeuerSchueler", 10},
                        {"btN1SchuelerLoeschen", 0}},
                       (e.W - 364) / 4);
    return a;
}

Seitenanordnung NotenlisteSchuelerEntwurf(const Masse& m)
{
    const QString seite = QStringLiteral("picAnsicht(3)");
    Seitenanordnung a;
    auto& p = a.Plaetze;
    p["zzzL41"] = EntwurfsPlatz(seite, 135, 210, 615, 255, m);
    p["cbN2Klasse"] = EntwurfsPlatz(seite, 705, 165, 855, 315, m);
    p["zzzL42"] = EntwurfsPlatz(seite, 1680, 210, 855, 255, m);
    p["cbN2Name"] = EntwurfsPlatz(seite, 2295, 165, 2175, 315, m);
    p["btN2NeueKlasse"] = EntwurfsPlatz(seite, 4680, 75, 855, 480, m);
    p["btN2KlasseLoeschen"] = EntwurfsPlatz(seite, 5520, 75, 855, 480, m);
    p["btN2NeuesFach"] = EntwurfsPlatz(seite, 6600, 75, 855, 480, m);
    p["btN2FachLoeschen"] = EntwurfsPlatz(seite, 7440, 75, 855, 480, m);
    p["btN2NeuerSchueler"] = EntwurfsPlatz(seite, 8520, 75, 855, 480, m);
    p["btN2SchuelerLoeschen"] = EntwurfsPlatz(seite, 9360, 75, 855, 480, m);
    p["tblN2Noten"] = EntwurfsPlatz(seite, 120, 615, 10095, 4080, m);
    p["txtN2Eingabe"] = EntwurfsPlatz(seite, 1140, 1125, 990, 270, m);
    return a;
}

Seitenanordnung NotenlisteSchuelerAnordnen(Seitenanordnung a, const Seiteneingaben& e)
{
    Anordner s(a);
    s.Breite("tblN2Noten", e.W - 15);
    s.Hoehe("tblN2Noten", e.H - 46);
    // The last argument is (W - 340) / 6, which is 60 on a 700 px page, with 10 at the subject and
    // the student pair; this table is 1 px shorter than on page 2.
    KnopfreiheAnordnen(s,
                       {{"btN2NeueKlasse", 0},
                        {"btN2KlasseLoeschen", 0},
                        {"btN2NeuesFach", 10},
                        {"btN2FachLoeschen", 0},
                        {"btN2NeuerSchueler", 10},
                        {"btN2SchuelerLoeschen", 0}},
                       (e.W - 340) / 6);
    return a;
}
