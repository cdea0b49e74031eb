/*
 * Builds page 1's design rectangles in twips and then recomputes parts of them from the page size
 * W x H. ProbenauswertungEntwurf places controls on the page and in nested containers: a header,
 * and a block that holds the total, the boundary rows and the distribution panel.
 * ProbenauswertungAnordnen changes a copy of that design through an Anordner. It also decides the
 * visibility of the photo, the photo window and the fifth boundary row. The photo's width must be
 * set before its height, and btPNeuesFach's Top before the fit test, because both steps read back
 * rounded rectangles.
 */
#include "mainwindow/LayoutProbenauswertung.h"

#include <algorithm>

#include "platform/Zahlen.h"

namespace {
// Builds an indexed control name, for example idx("zzzL7", 2) gives "zzzL7(2)".
QString idx(const char* name, int i)
{
    // Read as UTF-8 because some names contain non-ASCII letters, such as "btGaußverteilung".
    return QString::fromUtf8(name) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}
}

Seitenanordnung ProbenauswertungEntwurf(const Masse& m)
{
    // Each entry names its container. Coordinates are relative to that container, so the controls
    // inside a container move with it.
    const QString seite = QStringLiteral("picAnsicht(1)");
    const QString kopf = QStringLiteral("pic1Container1");
    const QString block = QStringLiteral("pic1Container2");
    const QString gesamt = QStringLiteral("pic1Container22");
    const QString zeilen = QStringLiteral("pic1Container21");
    const QString auto_ = QStringLiteral("pic1Container23");
    Seitenanordnung a;
    auto& p = a.Plaetze;
    p["zzzL1"] = EntwurfsPlatz(seite, 120, 120, 975, 255, m);
    p["cbPKlasseFach"] = EntwurfsPlatz(seite, 120, 360, 1695, 315, m);
    p["zzzL2"] = EntwurfsPlatz(seite, 120, 840, 1335, 255, m);
    p["cbPProbe"] = EntwurfsPlatz(seite, 120, 1080, 1695, 315, m);
    p["zzzL3"] = EntwurfsPlatz(seite, 120, 1680, 1335, 255, m);
    p["cbPSortierung"] = EntwurfsPlatz(seite, 120, 1920, 1695, 315, m);
    p["picPFoto"] = EntwurfsPlatz(seite, 120, 2520, 1695, 135, m);
    p["btPNeuesFach"] = EntwurfsPlatz(seite, 120, 2640, 1695, 315, m);
    p["btPFachLoeschen"] = EntwurfsPlatz(seite, 120, 3045, 1695, 315, m);
    p["btPTempSchueler"] = EntwurfsPlatz(seite, 120, 3555, 1695, 315, m);
    p["btPTempSchuelerLoeschen"] = EntwurfsPlatz(seite, 120, 3960, 1695, 315, m);
    p["tblPPunkte"] = EntwurfsPlatz(seite, 2280, 120, 2895, 4215, m);
    p["txtEingabe"] = EntwurfsPlatz(seite, 2400, 720, 1695, 285, m);
    p["pic1Container1"] = EntwurfsPlatz(seite, 5280, 120, 4935, 495, m);
    p["zzzL4"] = EntwurfsPlatz(kopf, 75, 120, 735, 255, m);
    p["txtPDatum"] = EntwurfsPlatz(kopf, 615, 75, 960, 285, m);
    p["zzzL5"] = EntwurfsPlatz(kopf, 1680, 120, 975, 255, m);
    p["txtPThema"] = EntwurfsPlatz(kopf, 2280, 75, 1095, 285, m);
    p["zzzL6"] = EntwurfsPlatz(kopf, 3480, 120, 975, 255, m);
    p["txtPDateiname"] = EntwurfsPlatz(kopf, 4320, 75, 495, 285, m);
    p["pic1Container2"] = EntwurfsPlatz(seite, 5280, 720, 4935, 2175, m);
    p["zzzL10(0)"] = EntwurfsPlatz(block, 120, 0, 1935, 225, m);
    p["pic1Container22"] = EntwurfsPlatz(block, 120, 240, 1935, 375, m);
    p["zzzL11"] = EntwurfsPlatz(gesamt, 0, 45, 1335, 225, m);
    p["txtGesamtpunktzahl"] = EntwurfsPlatz(gesamt, 1320, 15, 495, 285, m);
    p["pic1Container21"] = EntwurfsPlatz(block, 120, 660, 1935, 1395, m);
    // The label tops of the five rows are not evenly spaced, unlike the boxes beside them.
    const int zeilenOben[5] = {45, 300, 540, 795, 1065};
    for (int i = 0; i < 5; ++i) {
        p[idx("zzzL7", i)] = EntwurfsPlatz(zeilen, 0, zeilenOben[i], 855, 225, m);
        // The boxes stand 255 twips apart; row 2 starts at 15 + 510 = 525 twips, which is 35 px.
        p[idx("txtNGrenze", i)] = EntwurfsPlatz(zeilen, 720, 15 + 255 * i, 495, 285, m);
        p[idx("zzzL8", i)] = EntwurfsPlatz(zeilen, 1230, 45 + 255 * i, 855, 225, m);
    }
    p["zzzL10(1)"] = EntwurfsPlatz(block, 2160, 0, 1455, 255, m);
    p["pic1Container23"] = EntwurfsPlatz(block, 2160, 240, 1455, 1815, m);
    p["zzzL9(0)"] = EntwurfsPlatz(auto_, 30, 75, 1335, 225, m);
    p["btPBLLV"] = EntwurfsPlatz(auto_, 75, 285, 1275, 255, m);
    p["zzzL9(1)"] = EntwurfsPlatz(auto_, 0, 630, 1335, 225, m);
    p["zzzL9(2)"] = EntwurfsPlatz(auto_, 30, 1230, 1335, 225, m);
    for (int i = 0; i < 5; ++i) {
        // Only the last of the five buttons in each row is wider, at 300 instead of 255 twips.
        const double breite = i == 4 ? 300 : 255;
        // Button i starts 255 twips after the previous one; i = 4 gives 60 + 1020 = 1080 twips,
        // which is 72 px.
        p[idx("btGaußverteilung", i)] = EntwurfsPlatz(auto_, 60 + 255 * i, 840, breite, 255, m);
        p[idx("btEigeneVerteilung", i)] = EntwurfsPlatz(auto_, 60 + 255 * i, 1440, breite, 255, m);
    }
    p["zzzL10(2)"] = EntwurfsPlatz(block, 3795, 0, 975, 255, m);
    p["btPBesser"] = EntwurfsPlatz(block, 3720, 240, 1095, 555, m);
    p["txtPNotenschnitt"] = EntwurfsPlatz(block, 3720, 870, 1095, 555, m);
    p["btPSchlechter"] = EntwurfsPlatz(block, 3720, 1500, 1095, 555, m);
    p["picPunkte"] = EntwurfsPlatz(seite, 5280, 3000, 2535, 1335, m);
    p["picNoten"] = EntwurfsPlatz(seite, 7920, 3000, 2295, 1335, m);
    return a;
}

bool DiagrammeUntereinander(double W, double H)
{
    // The ratio decides the layout: 800 x 500 gives 1.6, so the charts are stacked; the smallest
    // page of 604 x 259 gives about 2.33, so they stand side by side.
    return W / H < 2;
}

Seitenanordnung ProbenauswertungAnordnen(Seitenanordnung a, const Seiteneingaben& e)
{
    Anordner s(a);
    const double W = e.W;
    const double H = e.H;

    // Left column.
    const double cw = 0.12 * W + 30;
    // One width for the whole column; W = 604 gives 0.12 * 604 + 30 = 102.48, which each control
    // rounds.
    for (const char* n : {"cbPKlasseFach", "cbPProbe", "cbPSortierung", "btPNeuesFach",
                          "btPFachLoeschen", "btPTempSchueler", "btPTempSchuelerLoeschen"})
        s.Breite(n, cw);
    // The four buttons are anchored to the page's bottom; H = 259 puts this one at 0.94 * 259 - 90
    // = 153.46.
    s.Oben("btPNeuesFach", 0.94 * H - 90);

    // Photo 3:4 between the lists and the buttons, or in the photo window when it does not fit.
    s.Breite("picPFoto", cw);
    // The height is 4/3 of the width as read back. The twips factors keep the 3:4 shape in twips;
    // with tx = ty = 15 a width of 102 gives a height of 136.
    s.Hoehe("picPFoto", 4.0 / 3.0 * s.Rechteck("picPFoto").width() * e.M.tx / e.M.ty);
    // Without Passbild both stay false, so neither the photo nor the photo window is shown.
    bool fotoAufSeite = false;
    bool fotoFenster = false;
    if (e.Passbild) {
        const QRect foto = s.Rechteck("picPFoto");
        // The fit test works in twips: the photo's bottom plus 100 twips must lie above
        // btPNeuesFach's Top. With the design Top of 168 px, the bottom is 304 px, or 4660 twips.
        // Against a button Top of 153 px (2295 twips) the photo does not fit, so it goes to the
        // window.
        fotoAufSeite = UntererRand(foto) * e.M.ty + 100 < s.Rechteck("btPNeuesFach").y() * e.M.ty;
        fotoFenster = !fotoAufSeite;
    }
    s.Sichtbar("picPFoto", fotoAufSeite);
    // frmFoto has no entry in Plaetze, so it is written to Sichtbarkeit directly;
    // Anordner::Sichtbar would require an entry.
    a.Sichtbarkeit["frmFoto"] = fotoFenster;

    s.Oben("btPFachLoeschen", 0.96 * H - 70);
    s.Oben("btPTempSchueler", 0.98 * H - 45);
    s.Oben("btPTempSchuelerLoeschen", H - 25);

    s.Links("tblPPunkte", 0.14 * W + 35);
    s.Hoehe("tblPPunkte", H - 10);
    s.Breite("tblPPunkte", 0.15 * W + 70);

    // Test header.
    s.Breite("txtPThema", 0.35 * W - 142);
    s.Links("zzzL6", 0.36 * W + 8);
    s.Links("txtPDateiname", 0.36 * W + 64);
    s.Breite("txtPDateiname", 0.22 * W - 102);

    // Boundary rows. Below a page width of 620 px the labels' Left would turn negative and
    // cut off their first letters; they stop at the container's left edge.
    const double beschriftungLinks = std::max(0.0, 0.1 * W - 62);
    for (const char* n : {"zzzL10(0)", "pic1Container21", "pic1Container22"})
        s.Breite(n, 0.24 * W - 17);
    // The rows moved depend on the highest grade: MaxNote 6 gives rows 0 to 4, MaxNote 5 gives
    // rows 0 to 3, and MaxNote 2 or less moves none.
    const int letzteZeile = std::min(4, e.MaxNote - 2);
    for (int i = 0; i <= letzteZeile; ++i) {
        s.Links(idx("zzzL7", i), beschriftungLinks);
        s.Links(idx("zzzL8", i), 0.14 * W);
        s.Links(idx("txtNGrenze", i), 0.12 * W - 24);
    }
    // Only a MaxNote of exactly 5 hides row 4. All three of its controls are switched together.
    const bool fuenfteZeile = e.MaxNote != 5;
    for (const char* n : {"zzzL7", "zzzL8", "txtNGrenze"})
        s.Sichtbar(idx(n, 4), fuenfteZeile);
    s.Links("zzzL11", beschriftungLinks);
    s.Links("txtGesamtpunktzahl", 0.14 * W + 5);

    // Distribution buttons: five edge to edge, together as wide as btPBLLV.
    const int dw = Int((0.108 * W + 24) / 5);
    for (const char* n : {"zzzL10(1)", "pic1Container23"}) {
        s.Links(n, 0.25 * W - 10);
        s.Breite(n, 0.18 * W - 13);
    }
    // Because dw is whole, 5 * dw is exactly the width of the five buttons set edge to edge below.
    for (const char* n : {"zzzL9(0)", "zzzL9(1)", "zzzL9(2)", "btPBLLV"}) {
        s.Links(n, 0.036 * W - 20);
        s.Breite(n, 5 * dw);
    }
    for (int i = 0; i < 5; ++i) {
        for (const char* n : {"btGaußverteilung", "btEigeneVerteilung"}) {
            // Each button's Left adds a whole multiple of dw to the same base, so it begins where
            // the previous button ends.
            s.Links(idx(n, i), 0.036 * W - 20 + i * dw);
            s.Breite(idx(n, i), dw);
        }
    }

    for (const char* n : {"zzzL10(2)", "btPBesser", "txtPNotenschnitt", "btPSchlechter"}) {
        s.Links(n, 0.44 * W - 20);
        s.Breite(n, 0.14 * W - 20);
    }
    // The header and the block share Left and width with the charts, so all of them line up in one
    // column on the right.
    for (const char* n : {"pic1Container1", "pic1Container2"}) {
        s.Links(n, 0.35 * W + 70);
        s.Breite(n, 0.6 * W - 42);
    }

    // Charts.
    if (DiagrammeUntereinander(W, H)) {
        s.Oben("picPunkte", 197);
        // When stacked, both charts are 0.5 * H - 103 high. With H = 400, picPunkte spans 197 to
        // 294 and picNoten spans 300 to 397.
        s.Oben("picNoten", 0.5 * H + 100);
        for (const char* n : {"picPunkte", "picNoten"}) {
            s.Links(n, 0.35 * W + 70);
            s.Breite(n, 0.6 * W - 42);
            s.Hoehe(n, 0.5 * H - 103);
        }
    } else {
        s.Oben("picPunkte", 197);
        s.Oben("picNoten", 197);
        s.Links("picPunkte", 0.35 * W + 70);
        // picPunkte ends at 0.35W + 70 + 0.295W - 24 = 0.645W + 46, which leaves a gap of 0.01W +
        // 6 before picNoten; W = 800 gives a gap of 14 px.
        s.Links("picNoten", 0.655 * W + 52);
        for (const char* n : {"picPunkte", "picNoten"}) {
            s.Breite(n, 0.295 * W - 24);
            // Both charts end at H - 3, the same bottom as in the stacked case.
            s.Hoehe(n, H - 200);
        }
    }
    // The design arrives by value, so the caller's copy stays unchanged and the adjusted copy is
    // returned.
    return a;
}
