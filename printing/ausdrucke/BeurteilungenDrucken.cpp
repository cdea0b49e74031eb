/*
 * Draws the assessment sheets: reads the print settings, plans pages and row heights from the
 * number of students, and draws each page through Seitenweise. Each page has a centred title, a
 * box 17 cm wide from x = 2 with a grey header from 2.2 to 2.8 cm and a body 24 cm high below it,
 * split at w into a name column and an assessment column. The grid's student rows are 1 to Rows()
 * − 2.
 */
#include "printing/ausdrucke/BeurteilungenDrucken.h"

#include <algorithm>

#include "gradebook/Definitionen.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Zahlen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "printing/Drucktext.h"
#include "printing/Zeichenziel.h"
#include "printing/ausdrucke/AusdruckElemente.h"
#include "printing/ausdrucke/Ausdrucke.h"
#include "printing/ausdrucke/Gitteransicht.h"

namespace {

// Page geometry in centimetres; the body ends at 2.8 + 24 = 26.8.
constexpr float Links = 2;
constexpr float Breite = 17;
constexpr float KopfOben = 2.2f;
constexpr float KoerperOben = 2.8f;
constexpr float KoerperHoehe = 24;

// Settings of zero or below fall back to the default.
float Positiv(float wert, float vorgabe)
{
    return wert > 0 ? wert : vorgabe;
}

void SeiteZeichnen(const BeurteilungenEingaben& e, const QString& titel, float w,
                   const BeurteilungenSeitenplan& plan, int seite)
{
    const BeurteilungenEinstellungen& s = e.einstellungen;
    const int n = e.tabelle->Rows() - 2;

    Schrift(15, true);
    // The title is centred over the box, from 2 to 19 cm.
    TextZentriert(Links, Breite, 1.1f, titel);

    Linienbreite(Ausdruckstaerke.Linienstaerke4, 2);
    GrauerKasten(Links, KopfOben, Breite, KoerperOben - KopfOben);
    // Outer box from 2.2 to 26.8 cm, a line closing the header at 2.8 and the column line at Links
    // + w.
    Kasten(Links, KopfOben, Breite, KoerperOben + KoerperHoehe - KopfOben);
    Kasten(Links, KoerperOben, Breite, 0);
    Kasten(Links + w, KopfOben, 0, KoerperOben + KoerperHoehe - KopfOben);

    Schrift(12, true);
    DruckeText(2.5f, KopfOben, QStringLiteral("Schüler"));
    DruckeText(Links + w + 0.5f, KopfOben, QStringLiteral("Beurteilung"));

    Schrift(9, false);
    // The number starts at a position set by a fixed sample text, so it stays in one place on
    // every page whatever the counts.
    const float nummerX = Links + Breite - Zeichenziel->TextWidth(QStringLiteral("Seite 2 von 2"));
    DruckeText(nummerX, 27.0f, QStringLiteral("Seite %1 von %2").arg(seite).arg(plan.seiten));

    Linienbreite(Ausdruckstaerke.Linienstaerke3, 1);
    Schrift(s.schriftgroesse, false);
    const float h = plan.hoehe;
    for (int k = 1; k <= plan.zeilen; ++k) {
        // Rows continue across pages: with 10 rows a page, row k = 1 of page 2 is grid row 11.
        const int zeile = (seite - 1) * plan.zeilen + k;
        if (zeile > n)
            break;
        const float oben = KoerperOben + (k - 1) * h;
        // The name sits 0.2 cm above the row's middle.
        DruckeText(2.5f, oben + h / 2 - 0.2f, e.tabelle->TextMatrix(zeile, 0));
        // With leertabelle set, only names and row lines are drawn.
        if (!s.leertabelle)
            DruckeTextUmbrochen(Links + w + 0.5f, oben, 16 - w, e.tabelle->TextMatrix(zeile, 1));
        // A line under each row at its lower edge.
        Kasten(Links, KoerperOben + k * h, Breite, 0);
    }
}

} // namespace

BeurteilungenEinstellungen BeurteilungenEinstellungenLesen()
{
    BeurteilungenEinstellungen e;
    // Width mode 2 means automatic; the default 1 uses breiteGenau.
    e.breiteAutomatisch = AusdruckEinstellung(QStringLiteral("AusdruckBeurteilungBreite"), QStringLiteral("1")) == 2;
    // The dialog preselects the min-max mode; the printout reads the same default.
    e.hoeheMinMax = AusdruckEinstellung(QStringLiteral("AusdruckBeurteilungHoehe"), QStringLiteral("2")) == 2;
    // On when the setting is 1, which is also the default.
    e.leertabelle =
        AusdruckEinstellung(QStringLiteral("AusdruckBeurteilungLeertabelle"), QStringLiteral("1")) == 1;
    e.schriftgroesse = Positiv(
        AusdruckEinstellung(QStringLiteral("AusdruckBeurteilungSchriftgroesse"), QStringLiteral("10")), 10);
    e.breiteGenau =
        Positiv(AusdruckEinstellung(QStringLiteral("AusdruckBeurteilungBreiteGenau"), QStringLiteral("6")), 6);
    e.hoeheGenau =
        Positiv(AusdruckEinstellung(QStringLiteral("AusdruckBeurteilungHoeheGenau"), QStringLiteral("2")), 2);
    e.hoeheMin = Positiv(AusdruckEinstellung(QStringLiteral("AusdruckBeurteilungHoeheMin"), QStringLiteral("2")), 2);
    e.hoeheMax = Positiv(AusdruckEinstellung(QStringLiteral("AusdruckBeurteilungHoeheMax"), QStringLiteral("3")), 3);
    return e;
}

BeurteilungenSeitenplan BeurteilungenPlanen(int schueler, const BeurteilungenEinstellungen& e)
{
    // Negative counts plan as zero students.
    const int n = std::max(0, schueler);
    BeurteilungenSeitenplan plan;
    if (e.hoeheMinMax) {
        const float min = e.hoeheMin;
        const float max = e.hoeheMax;
        // Pages needed at the minimum height, the students spread evenly over them.
        plan.seiten = std::max(1, Int(min * n / KoerperHoehe + 0.999f));
        plan.zeilen = Int(static_cast<float>(n) / plan.seiten + 0.999f);
        // Integer ceiling: zeilen × seiten is made to cover every student.
        if (plan.zeilen * plan.seiten < n)
            plan.zeilen = (n + plan.seiten - 1) / plan.seiten;
        // Rows of the maximum height that would not fill the page: more rows, lower ones.
        if (KoerperHoehe > max * plan.zeilen)
            plan.zeilen = Int(KoerperHoehe / max + 0.999f);
        plan.zeilen = std::max(1, plan.zeilen);
        // The rows share the 24 cm body exactly.
        plan.hoehe = KoerperHoehe / plan.zeilen;
    } else {
        // Whole rows inside the body, as many pages as they need.
        plan.hoehe = e.hoeheGenau;
        plan.zeilen = std::max(1, Int(KoerperHoehe / plan.hoehe));
        // Example: hoeheGenau 2 gives 12 rows a page; 25 students need (25 + 11) / 12 = 3 pages.
        plan.seiten = std::max(1, (n + plan.zeilen - 1) / plan.zeilen);
    }
    return plan;
}

QString BeurteilungenTitel(const BeurteilungenEingaben& e)
{
    return QStringLiteral("Schülerbeurteilungen der Klasse ") + e.klasse + QStringLiteral(" im Schuljahr ") +
           e.jahr + QStringLiteral(" (") + e.halbjahr + QStringLiteral(")");
}

void BeurteilungenZeichnen(const BeurteilungenEingaben& e)
{
    const BeurteilungenEinstellungen& s = e.einstellungen;
    const int rows = e.tabelle->Rows();
    const QString titel = BeurteilungenTitel(e);

    float w = s.breiteGenau;
    if (s.breiteAutomatisch) {
        // The font is set before measuring, since TextWidth measures in the current font; it is
        // the one the rows are printed in.
        Zeichenziel->SetFontName(QStringLiteral("Times New Roman"));
        DruckSchriftgroesse(s.schriftgroesse);
        float breitester = 0;
        // The widest text over grid rows 1 to Rows() − 1 sets the name column.
        for (int r = 1; r < rows; ++r)
            breitester = std::max(breitester, Zeichenziel->TextWidth(e.tabelle->TextMatrix(r, 0)));
        // 1 cm of room: names begin 0.5 cm inside the box, and the assessments 0.5 cm after the
        // column line.
        w = breitester + 1;
    }

    const BeurteilungenSeitenplan plan = BeurteilungenPlanen(rows - 2, s);
    // The lambda captures locals by reference; Seitenweise calls it before returning, so they are
    // still alive.
    Seitenweise(plan.seiten, [&](int seite) { SeiteZeichnen(e, titel, w, plan, seite); });
}

void BeurteilungenDrucken()
{
    // Expects the main window to exist.
    frmMain& f = *Hauptfenster;
    // A local view of the grid; e.tabelle points at it only for this call.
    const GridAnsicht tabelle(*f.tblBeurteilungen);
    BeurteilungenEingaben e;
    e.klasse = f.cbBKlasse->Text();
    e.jahr = f.cbJahrgang->Text();
    e.halbjahr = f.cbBHalbjahr->Text();
    e.tabelle = &tabelle;
    e.einstellungen = BeurteilungenEinstellungenLesen();
    BeurteilungenZeichnen(e);
}
