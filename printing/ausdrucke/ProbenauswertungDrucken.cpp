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
    if (!(zahl > -2147483648.5 && zahl < 2147483647.5))
        return 0;
    return RundenGerade(zahl);
}

int32_t LangWert(const QString& text)
{
    double zahl = 0;
    return DoubleLesen(text, zahl) ? LangWert(zahl) : 0;
}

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
    const float breite = s.w - 7.5f;
    const Diagrammeingaben d{e.gesamtpunktzahl, e.grenzen};
    PunkteverteilungZeichnen(d, 9 / s.pw, oben1 / s.ph, breite / s.pw, hoehe / s.ph);
    NotenverteilungZeichnen(9 / s.pw, oben2 / s.ph, breite / s.pw, hoehe / s.ph);
}

void Standardform(const ProbenauswertungEingaben& e, const Seite& s)
{
    const float f = (s.h - 14.2f) / 2;
    Schrift(18, false);
    TextZentriert(2, s.w, 0.9f, QStringLiteral("Probenauswertung"));

    Gewicht5();
    Kasten(2, 2.0f, s.w, s.h - 1.3f);
    Gewicht4();
    GrauMitRahmen(2.5f, 2.5f, s.w - 1, 1.3f);
    Kasten(2.5f, 2.5f, s.w - 1, 3.9f);
    GrauMitRahmen(2.5f, 6.9f, 6, 0.7f);
    Kasten(2.5f, 6.9f, 6, s.h - 8.5f);
    GrauMitRahmen(2.5f, s.ph - 3.3f, 6, 1.3f);
    Kasten(9, 6.9f, s.w - 7.5f, 6.5f);
    Kasten(9, 13.9f, s.w - 7.5f, f);
    Kasten(9, 14.4f + f, s.w - 7.5f, f);

    Gewicht2();
    Kasten(2.5f, 3.8f, s.w - 1, 1.3f);
    Strecke(15.4f, 2.5f, 0, 1.3f);
    Strecke(2.5f, 7.6f, 6, 0);
    Strecke(7.2f, 6.9f, 0, s.h - 8.5f);
    Strecke(5.9f, 6.9f, 0, s.h - 8.5f);
    WeissMitRahmen(6.5f, s.ph - 3.0f, 1.7f, 0.7f);
    Kasten(9.5f, 7.6f, s.w - 8.5f, 5.5f);
    Strecke(9.5f, 8.7f, s.w - 8.5f, 0);

    Schrift(14, true);
    DruckeText(3, 2.9f, ProbenauswertungTitel(e.klasseFach, e.probe));
    Schrift(12, true);
    DruckeText(3, 4.2f, QStringLiteral("Thema:"));
    DruckeText(3, 5.5f, QStringLiteral("Dateiname:"));
    TextZentriert(9, s.w - 7.5f, 7.0f, QStringLiteral("Notengrenzen:"));
    Zeichenziel->SetFontBold(false);
    DruckeText(15.9f, 2.9f, e.datum);
    DruckeText(5.5f, 4.2f, e.thema);
    DruckeText(5.5f, 5.5f, e.dateiname);
    Grenzzeilen(e, 9.0f);
    Gewicht2();
    Kasten(15, 7.85f, 1.4f, 0.6f);
    Zeichenziel->SetFontBold(false);
    DruckeText(10.7f, 7.9f, QStringLiteral("Gesamtpunktzahl:"));
    Zeichenziel->SetFontBold(true);
    DruckeText(15.5f, 7.9f, e.gesamtpunktzahl);
    DruckeText(3, s.ph - 2.9f, QStringLiteral("Durchschnitt: "));
    DruckeText(7, s.ph - 2.9f, e.notenschnitt);

    Schrift(11, true);
    DruckeText(2.7f, 7.0f, QStringLiteral("Schüler"));
    DruckeText(5.95f, 7.0f, QStringLiteral("Punkte"));
    DruckeText(7.3f, 7.0f, QStringLiteral("Note"));

    // Every row, also those running below the table's box; none below the page.
    Schrift(9, false);
    const Gitteransicht& t = *e.punkte;
    for (int r = 1; r <= t.Rows() - 2; ++r) {
        const float y = 7.3f + 0.47f * r;
        if (y > s.ph)
            break;
        Zeichenziel->SetFontItalic(ZeitweiligerSchueler(t.TextMatrix(r, 3)));
        DruckeText(2.7f, y, t.TextMatrix(r, 0));
        Zeichenziel->SetFontItalic(NoteVonHand(t.TextMatrix(r, 1)));
        DruckeText(6.3f, y, t.TextMatrix(r, 1));
        DruckeText(7.6f, y, t.TextMatrix(r, 2));
    }
    Zeichenziel->SetFontItalic(false);

    const float g = (s.h - 14.7f) / 2;
    Diagramme(e, s, g, 14.2f, 15.1f + g);
}

void Statistikform(const ProbenauswertungEingaben& e, const Seite& s)
{
    const float sh = (s.h - 12.9f) / 2;
    Schrift(18, false);
    TextZentriert(2, s.w, 0.9f, QStringLiteral("Probenauswertung (Statistik)"));

    Gewicht5();
    Kasten(2, 2.0f, s.w, s.h - 1.3f);
    Gewicht4();
    GrauMitRahmen(2.5f, 2.5f, s.w - 1, 1.3f);
    Kasten(2.5f, 2.5f, s.w - 1, 2.6f);
    Strecke(2.5f, 3.8f, s.w - 1, 0);
    GrauMitRahmen(2.5f, 5.6f, 6, 0.7f);
    Kasten(2.5f, 5.6f, 6, s.h - 7.2f);
    GrauMitRahmen(2.5f, s.ph - 3.3f, 6, 1.3f);
    Kasten(9, 5.6f, s.w - 7.5f, 6.5f);
    Kasten(9, 12.6f, s.w - 7.5f, sh);
    Kasten(9, 13.1f + sh, s.w - 7.5f, sh);

    Gewicht2();
    Strecke(15.4f, 2.5f, 0, 1.3f);
    Strecke(2.5f, 6.3f, 6, 0);
    Strecke(2.5f, 7.0f, 6, 0);
    Strecke(5.5f, 6.3f, 0, s.h - 7.9f);
    WeissMitRahmen(6.5f, s.ph - 3.0f, 1.7f, 0.7f);
    Kasten(9.5f, 6.3f, s.w - 8.5f, 5.5f);
    Strecke(9.5f, 7.4f, s.w - 8.5f, 0);

    Schrift(14, true);
    DruckeText(3, 2.9f, ProbenauswertungTitel(e.klasseFach, e.probe));
    Schrift(12, true);
    DruckeText(3, 4.2f, QStringLiteral("Thema:"));
    TextZentriert(9, s.w - 7.5f, 5.7f, QStringLiteral("Notengrenzen:"));
    Zeichenziel->SetFontBold(false);
    DruckeText(15.9f, 2.9f, e.datum);
    DruckeText(5.5f, 4.2f, e.thema);
    Grenzzeilen(e, 7.7f);
    Gewicht2();
    Kasten(15, 6.55f, 1.4f, 0.6f);
    Zeichenziel->SetFontBold(false);
    DruckeText(10.7f, 6.6f, QStringLiteral("Gesamtpunktzahl:"));
    Zeichenziel->SetFontBold(true);
    DruckeText(15.5f, 6.6f, e.gesamtpunktzahl);
    DruckeText(3, s.ph - 2.9f, QStringLiteral("Durchschnitt: "));
    DruckeText(7, s.ph - 2.9f, e.notenschnitt);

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
    const int32_t n = LangWert(2.0 * SingleWert(gesamtpunktzahl));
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
