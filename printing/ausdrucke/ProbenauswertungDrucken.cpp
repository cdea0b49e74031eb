/*
 * Lays out one test evaluation on a portrait page from the main window's texts and points grid.
 * ProbenauswertungDrucken collects the fields into ProbenauswertungEingaben, and
 * ProbenauswertungZeichnen measures the page and picks a form by the stored form text. Both forms
 * run the same sequence: Rahmen, their own rulings, SchnittUndGrenztabelle, Kopftexte, their table
 * body, then Diagramme. This puts each fill before the texts placed on it. The distribution list
 * reads the global PunkteHaeufigkeit counts, indexed by half points.
 */
#include "printing/ausdrucke/ProbenauswertungDrucken.h"

#include <cstdint>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "grading/probenauswertung/Verteilungsdiagramme.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/Zahlen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/TextBox.h"
#include "printing/Drucktext.h"
#include "printing/Zeichenziel.h"
#include "printing/ausdrucke/AusdruckElemente.h"
#include "printing/ausdrucke/Ausdrucke.h"
#include "printing/ausdrucke/Gitteransicht.h"

namespace {

// A whole number of 32 bits (half to even); no number or out of range gives 0. Student
// IDs reach 49999, beyond a 16-bit conversion.
int32_t LangWert(double zahl)
{
    // The half margins let every value that rounds into int32 pass: 2147483647.4 gives 2147483647,
    // while 2147483647.5 is refused. NaN fails both comparisons and gives 0.
    if (!(zahl > -2147483648.5 && zahl < 2147483647.5))
        return 0;
    return RundenGerade(zahl);
}

int32_t LangWert(const QString& text)
{
    double zahl = 0;
    // Unreadable text gives 0, which ZeitweiligerSchueler counts as below 1000.
    return DoubleLesen(text, zahl) ? LangWert(zahl) : 0;
}

// Page size as the target's scale reports it; the boxes are sized from w = pw - 3 and h = ph -
// 2.2.
struct Seite {
    float pw;
    float ph;
    float w;
    float h;
};

void Gewicht5() { Linienbreite(Ausdruckstaerke.Linienstaerke5, 2); }
void Gewicht4() { Linienbreite(Ausdruckstaerke.Linienstaerke4, 2); }
void Gewicht2() { Linienbreite(Ausdruckstaerke.Linienstaerke2, 2); }

void GrauMitRahmen(float x, float y, float b, float h)
{
    GrauerKasten(x, y, b, h);
    Kasten(x, y, b, h);
}

void WeissMitRahmen(float x, float y, float b, float h)
{
    WeisserKasten(x, y, b, h);
    Kasten(x, y, b, h);
}

// The five boundary rows from y0 on, 0.8 apart, whatever MaxNote.
void Grenzzeilen(const ProbenauswertungEingaben& e, float y0)
{
    for (int k = 0; k < 5; ++k) {
        const float y = y0 + 0.8f * k;
        Zeichenziel->SetFontBold(false);
        DruckeText(10.7f, y, QStringLiteral("Note %1 ab").arg(k + 1));
        DruckeText(15, y, QStringLiteral("Punkten"));
        Gewicht2();
        Kasten(13, y - 0.05f, 1.4f, 0.6f);
        Zeichenziel->SetFontBold(true);
        TextRechts(14.1f, y, e.grenzen[k]);
    }
}

void Diagramme(const ProbenauswertungEingaben& e, const Seite& s, float hoehe, float oben1, float oben2)
{
    Linienbreite(2, 1);
    // The charts take positions as fractions of the page, so each coordinate is divided by pw or
    // ph; x 9 and the width w - 7.5 match the right column's boxes.
    const float breite = s.w - 7.5f;
    const Diagrammeingaben d{e.gesamtpunktzahl, e.grenzen};
    PunkteverteilungZeichnen(d, 9 / s.pw, oben1 / s.ph, breite / s.pw, hoehe / s.ph);
    NotenverteilungZeichnen(9 / s.pw, oben2 / s.ph, breite / s.pw, hoehe / s.ph);
}

// What both forms share, all placed below the table top t (6.9 in the standard form, 5.6
// in the statistics form): title, page frame, title strip, header box of the given height,
// the left table with its heading, the average and the right column's three boxes. The
// statistics form has no topic box, so it draws the line under the title strip here.
void Rahmen(const Seite& s, const QString& ueberschrift, float kopfHoehe, float t, bool linieUnterTitel)
{
    // Each chart box gets half of what remains below t after the 6.5-high boundary box and two 0.5
    // gaps. The second box then ends at h + 0.2, which is 0.5 above the page frame's bottom at h +
    // 0.7.
    const float diagramm = (s.h - t - 7.3f) / 2;
    Schrift(18, false);
    TextZentriert(2, s.w, 0.9f, ueberschrift);

    Gewicht5();
    Kasten(2, 2.0f, s.w, s.h - 1.3f);
    Gewicht4();
    GrauMitRahmen(2.5f, 2.5f, s.w - 1, 1.3f);
    // The header box ends 0.5 above t: 2.5 + 3.9 = 6.4 in the standard form, and 2.5 + 2.6 = 5.1
    // in the statistics form.
    Kasten(2.5f, 2.5f, s.w - 1, kopfHoehe);
    if (linieUnterTitel)
        Strecke(2.5f, 3.8f, s.w - 1, 0);
    GrauMitRahmen(2.5f, t, 6, 0.7f);
    Kasten(2.5f, t, 6, s.ph - 3.8f - t);
    GrauMitRahmen(2.5f, s.ph - 3.3f, 6, 1.3f);
    Kasten(9, t, s.w - 7.5f, 6.5f);
    Kasten(9, t + 7, s.w - 7.5f, diagramm);
    Kasten(9, t + 7.5f + diagramm, s.w - 7.5f, diagramm);
}

// The thin rulings both forms end with: the average value's white box and the boundary
// table with the line under its heading, below the table top t.
void SchnittUndGrenztabelle(const Seite& s, float t)
{
    // The white box from 6.5 to 8.2 sits inside the grey average strip, which runs from ph - 3.3
    // to ph - 2.0. The boundary table is inset 0.5 in the right column's top box; its line at t +
    // 1.8 separates the total-points row at t + 1.0 from the boundary rows starting at t + 2.1.
    WeissMitRahmen(6.5f, s.ph - 3.0f, 1.7f, 0.7f);
    Kasten(9.5f, t + 0.7f, s.w - 8.5f, 5.5f);
    Strecke(9.5f, t + 1.8f, s.w - 8.5f, 0);
}

// The header's texts, the boundaries with the total points and the average, the right
// column below the table top t; the file name only in the standard form.
void Kopftexte(const ProbenauswertungEingaben& e, const Seite& s, float t, bool mitDatei)
{
    Schrift(14, true);
    DruckeText(3, 2.9f, ProbenauswertungTitel(e.klasseFach, e.probe));
    Schrift(12, true);
    DruckeText(3, 4.2f, QStringLiteral("Thema:"));
    if (mitDatei)
        DruckeText(3, 5.5f, QStringLiteral("Dateiname:"));
    TextZentriert(9, s.w - 7.5f, t + 0.1f, QStringLiteral("Notengrenzen:"));
    Zeichenziel->SetFontBold(false);
    DruckeText(15.9f, 2.9f, e.datum);
    DruckeText(5.5f, 4.2f, e.thema);
    if (mitDatei)
        DruckeText(5.5f, 5.5f, e.dateiname);
    // The five rows end with the last box at t + 5.85, inside the boundary table's bottom at t +
    // 6.2.
    Grenzzeilen(e, t + 2.1f);
    Gewicht2();
    Kasten(15, t + 0.95f, 1.4f, 0.6f);
    Zeichenziel->SetFontBold(false);
    DruckeText(10.7f, t + 1.0f, QStringLiteral("Gesamtpunktzahl:"));
    Zeichenziel->SetFontBold(true);
    DruckeText(15.5f, t + 1.0f, e.gesamtpunktzahl);
    DruckeText(3, s.ph - 2.9f, QStringLiteral("Durchschnitt: "));
    DruckeText(7, s.ph - 2.9f, e.notenschnitt);
}

void Standardform(const ProbenauswertungEingaben& e, const Seite& s)
{
    constexpr float t = 6.9f;
    Rahmen(s, QStringLiteral("Probenauswertung"), 3.9f, t, false);

    Gewicht2();
    Kasten(2.5f, 3.8f, s.w - 1, 1.3f);
    Strecke(15.4f, 2.5f, 0, 1.3f);
    // The line at 7.6 closes the grey heading strip. The two column lines run from 6.9 by h - 8.5
    // down to ph - 3.8, the left table's bottom, splitting the table into name (2.5 to 5.9),
    // points (5.9 to 7.2) and grade (7.2 to 8.5).
    Strecke(2.5f, 7.6f, 6, 0);
    Strecke(7.2f, 6.9f, 0, s.h - 8.5f);
    Strecke(5.9f, 6.9f, 0, s.h - 8.5f);
    SchnittUndGrenztabelle(s, t);

    Kopftexte(e, s, t, true);

    Schrift(11, true);
    DruckeText(2.7f, 7.0f, QStringLiteral("Schüler"));
    DruckeText(5.95f, 7.0f, QStringLiteral("Punkte"));
    DruckeText(7.3f, 7.0f, QStringLiteral("Note"));

    // Every row, also those running below the table's box; none below the page.
    Schrift(9, false);
    const Gitteransicht& p = *e.punkte;
    // Grid rows 1 to Rows - 2 are students; the first one is printed at 7.3 + 0.47 = 7.77.
    for (int r = 1; r <= p.Rows() - 2; ++r) {
        const float y = 7.3f + 0.47f * r;
        if (y > s.ph)
            break;
        // Column 3 holds the identifier that sets the name's italics; points and grade in columns
        // 1 and 2 are italic together when the points are negative.
        Zeichenziel->SetFontItalic(ZeitweiligerSchueler(p.TextMatrix(r, 3)));
        DruckeText(2.7f, y, p.TextMatrix(r, 0));
        Zeichenziel->SetFontItalic(NoteVonHand(p.TextMatrix(r, 1)));
        DruckeText(6.3f, y, p.TextMatrix(r, 1));
        DruckeText(7.6f, y, p.TextMatrix(r, 2));
    }
    Zeichenziel->SetFontItalic(false);

    const float g = (s.h - 14.7f) / 2;
    // The first chart starts 0.3 below its box's top at t + 7 = 13.9.
    Diagramme(e, s, g, 14.2f, 15.1f + g);
}

void Statistikform(const ProbenauswertungEingaben& e, const Seite& s)
{
    constexpr float t = 5.6f;
    Rahmen(s, QStringLiteral("Probenauswertung (Statistik)"), 2.6f, t, true);

    Gewicht2();
    Strecke(15.4f, 2.5f, 0, 1.3f);
    Strecke(2.5f, 6.3f, 6, 0);
    Strecke(2.5f, 7.0f, 6, 0);
    Strecke(5.5f, 6.3f, 0, s.h - 7.9f);
    SchnittUndGrenztabelle(s, t);

    Kopftexte(e, s, t, false);

    Schrift(11, true);
    DruckeText(2.7f, 5.7f, QStringLiteral("Punkteverteilung"));
    DruckeText(2.7f, 6.4f, QStringLiteral("Punkte"));
    DruckeText(6, 6.4f, QStringLiteral("Anzahl"));

    Schrift(9, false);
    int j = 0;
    for (const auto& [punkte, anzahl] : Punkteverteilungsliste(e.gesamtpunktzahl)) {
        const float y = 7.3f + 0.47f * j;
        DruckeText(3.5f, y, punkte);
        DruckeText(6.7f, y, QString::number(anzahl));
        ++j;
    }

    // The chart height equals Rahmen's chart box height, (h - 12.9) / 2, and the two charts start
    // 0.1 and 0.3 below their box tops.
    const float sh = (s.h - 12.9f) / 2;
    Diagramme(e, s, sh, 12.7f, 13.4f + sh);
}

} // namespace

QString ProbenauswertungTitel(const QString& klasseFach, const QString& probe)
{
    QString klasse;
    QString fach;
    KlasseUndFach(klasseFach, klasse, fach);
    if (klasseFach.isEmpty())
        fach = QStringLiteral("Fach");
    return fach + QStringLiteral(":  ") + probe + QStringLiteral(" in Klasse ") + klasse;
}

std::vector<std::pair<QString, int>> Punkteverteilungsliste(const QString& gesamtpunktzahl)
{
    std::vector<std::pair<QString, int>> zeilen;
    // The total is doubled to count half points. A total of 30 gives n = 60, so indices 0 to 60
    // are read and printed as 0, 0.5, up to 30.
    const int32_t n = LangWert(2.0 * SingleWert(gesamtpunktzahl));
    // More than 400 half points, a total above 200, gives no lines; a negative n gives none
    // either, as the loop never runs.
    if (n > 400)
        return zeilen;
    for (int32_t i = 0; i <= n; ++i)
        if (PunkteHaeufigkeit[i] > 0)
            zeilen.emplace_back(SingleText(i / 2.0f), PunkteHaeufigkeit[i]);
    return zeilen;
}

bool ZeitweiligerSchueler(const QString& kennung)
{
    return LangWert(kennung) < 1000;
}

bool NoteVonHand(const QString& punkte)
{
    return SingleWert(punkte) < 0;
}

void ProbenauswertungZeichnen(const ProbenauswertungEingaben& e)
{
    Seite s;
    s.pw = Zeichenziel->ScaleWidth();
    s.ph = Zeichenziel->ScaleHeight();
    s.w = s.pw - 3;
    s.h = s.ph - 2.2f;
    if (e.form == QLatin1String("1"))
        Standardform(e, s);
    else if (e.form == QLatin1String("2"))
        Statistikform(e, s);
}

void ProbenauswertungDrucken()
{
    frmMain& f = *Hauptfenster;
    const GridAnsicht punkte(*f.tblPPunkte);
    ProbenauswertungEingaben e;
    e.klasseFach = f.cbPKlasseFach->Text();
    e.probe = f.cbPProbe->Text();
    e.datum = f.txtPDatum->Text();
    e.thema = f.txtPThema->Text();
    e.dateiname = f.txtPDateiname->Text();
    e.gesamtpunktzahl = f.txtGesamtpunktzahl->Text();
    e.notenschnitt = f.txtPNotenschnitt->Text();
    for (int k = 0; k < 5; ++k)
        e.grenzen[k] = f.txtNGrenze[k]->Text();
    e.punkte = &punkte;
    e.form = GetSetting(QStringLiteral("AusdruckProben"), QStringLiteral("1"));
    ProbenauswertungZeichnen(e);
}
