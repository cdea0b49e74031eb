/*
 * Small drawing helpers over the global Zeichenziel, which each one expects to be set. Seitenweise
 * is the paging loop shared by the paged printouts: on the printer it ends every page, including
 * the last, whose break is never taken; on any other target it stops after page 1.
 */
#include "printing/ausdrucke/AusdruckElemente.h"

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/Farbwert.h"
#include "printing/Drucktext.h"
#include "printing/Zeichenziel.h"
#include "printing/auftrag/Druckauftrag.h"

void Linienbreite(int16_t druckerBreite, int sonstBreite)
{
    // Example: Linienbreite(Linienstaerke4, 2) gives 2 pixels on the preview and Linienstaerke4 on
    // the printer.
    Zeichenziel->SetDrawWidth(ZielIstDrucker() ? druckerBreite : sonstBreite);
}

void Kasten(float x, float y, float b, float h)
{
    Zeichenziel->Rechteck(x, y, x + b, y + h, Zeichenziel->ForeColor());
}

void GrauerKasten(float x, float y, float b, float h)
{
    Zeichenziel->RechteckGefuellt(x, y, x + b, y + h,
                                  Farbwert(static_cast<unsigned int>(Ausdruckstaerke.Graufarbe)));
}

void WeisserKasten(float x, float y, float b, float h)
{
    Zeichenziel->RechteckGefuellt(x, y, x + b, y + h, QColor(255, 255, 255));
}

void Strecke(float x, float y, float dx, float dy)
{
    Zeichenziel->Linie(x, y, x + dx, y + dy);
}

void Schrift(float punkte, bool fett)
{
    Zeichenziel->SetFontName(QStringLiteral("Times New Roman"));
    DruckSchriftgroesse(punkte);
    Zeichenziel->SetFontBold(fett);
}

void TextZentriert(float start, float breite, float y, const QString& text)
{
    // Example: start 2, width 17 and a text 5 wide print at 2 + (17 − 5) / 2 = 8.
    DruckeText(start + (breite - Zeichenziel->TextWidth(text)) / 2, y, text);
}

void TextRechts(float x, float y, const QString& text)
{
    // The text ends at x: it starts its own width to the left.
    DruckeText(x - Zeichenziel->TextWidth(text), y, text);
}

void Seitenweise(int seiten, const std::function<void(int)>& seite)
{
    for (int p = 1; p <= seiten; ++p) {
        seite(p);
        // A target other than the printer shows one page, so the loop stops after drawing it.
        if (!ZielIstDrucker())
            return;
        DruckseiteBeenden();
    }
}

float AusdruckEinstellung(const QString& schluessel, const QString& vorgabe)
{
    return SingleWert(GetSetting(schluessel, vorgabe));
}

void KlasseUndFach(const QString& text, QString& klasse, QString& fach)
{
    // Only the first blank splits: "7a Mathe" gives "7a" and "Mathe"; any later blanks stay in
    // fach.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    klasse = blank < 0 ? text : text.left(blank);
    fach = blank < 0 ? QString() : text.mid(blank + 1);
}
