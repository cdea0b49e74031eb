/*
 * Draws a one-page grade overview, for a class in a subject or for one student across subjects.
 * Each printing entry point wraps its grid in a GridAnsicht and builds NotenuebersichtEingaben
 * through the matching Eingaben function and the stored form. It then passes them to
 * NotenuebersichtZeichnen, which draws the frame and rulings, then the headings, then the grid's
 * rows unless the form is 3.
 */
#include "printing/ausdrucke/NotenuebersichtDrucken.h"

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "printing/Drucktext.h"
#include "printing/Zeichenziel.h"
#include "printing/ausdrucke/AusdruckElemente.h"
#include "printing/ausdrucke/Ausdrucke.h"
#include "printing/ausdrucke/Gitteransicht.h"

namespace {

// Positions in the page's scale units: the frame spans x 2 to 27.3 and y 2.5 to 19.5, data rows
// are 0.45 high from 3.7, and each block holds ten slots of 0.55, so a block is 5.5 wide.
constexpr float Links = 2;
constexpr float Breite = 25.3f;
constexpr float Oben = 2.5f;
constexpr float Hoehe = 17;
constexpr float Slot = 0.55f;
constexpr float Zeile = 0.45f;
constexpr float DatenOben = 3.7f;
constexpr float BlockX[3] = {6, 11.5f, 17};

} // namespace

// Slot j of a block starts at blockX + 0.55 * (j - 1), so the mark falls on the left edge of slot
// G: 6 + 0.55 * 5 = 8.75 for the first block and G = 6.
float HalbjahrMarkeX(float blockX, int grenze)
{
    return blockX + Slot * (grenze - 1);
}

HalbjahrBeschriftung HalbjahrBeschriftungFuer(float blockX, int grenze)
{
    if (grenze < 10)
        return {QStringLiteral("2. Hj"), blockX + 0.2f + Slot * (grenze - 1)};
    // From G = 10 on, the label starts only 0.02 past the mark; in the first block that is 10.97,
    // which is 0.53 before the next block at 11.5.
    return {QStringLiteral("2.Hj"), blockX + 0.02f + Slot * (grenze - 1)};
}

void Blockueberschriften(const QString& klassentext, QString& proben, QString& extemporalen)
{
    int stufe = JahrgangsstufeAusKlasse(klassentext);
    if (stufe == 0)
        stufe = 1;
    const bool bekannt = stufe >= 1 && stufe < static_cast<int>(Parameter.Probenbezeichnung.size());
    proben = bekannt ? Parameter.Probenbezeichnung[stufe] : QString();
    extemporalen = bekannt ? Parameter.ExtemporalenBezeichnung[stufe] : QString();
}

void HalbjahrGrenzen(int fachId, int& p, int& e, int& m)
{
    p = e = m = 6;
    const int i = FachIndex(fachId);
    if (i < 0)
        return;
    p = IntegerWert(Faecher[i].GrenzeP);
    e = IntegerWert(Faecher[i].GrenzeE);
    m = IntegerWert(Faecher[i].GrenzeM);
}

int NotenuebersichtForm(const QString& schluessel)
{
    const int form = IntegerWert(GetSetting(schluessel, QStringLiteral("1")));
    return form >= 1 && form <= 3 ? form : 1;
}

NotenuebersichtEingaben NotenuebersichtKlasseEingaben(const QString& klasseFach, int fachId, bool fachGewaehlt,
                                                      const Gitteransicht& tabelle, int form)
{
    NotenuebersichtEingaben e;
    QString klasse;
    QString fach;
    KlasseUndFach(klasseFach, klasse, fach);
    // Form 3 puts runs of 8 and 22 underscores into the title in place of class and subject.
    if (form == 3) {
        klasse = QString(8, QLatin1Char('_'));
        fach = QString(22, QLatin1Char('_'));
    }
    e.titel = QStringLiteral("Notenübersicht der Klasse ") + klasse + QStringLiteral(" im Fach ") + fach;
    e.namenKopf = QStringLiteral("Schüler:");
    e.klassentext = klasseFach;
    // Without a chosen entry, the boundaries stay at their default of 6.
    if (fachGewaehlt)
        HalbjahrGrenzen(fachId, e.grenzeP, e.grenzeE, e.grenzeM);
    // The marks run from 3.1 down 16.4 to the frame bottom at 19.5, across every data row.
    e.markenLaenge = 16.4f;
    e.tabelle = &tabelle;
    e.form = form;
    return e;
}

NotenuebersichtEingaben NotenuebersichtSchuelerEingaben(const QString& name, const QString& klasse,
                                                        const Gitteransicht& tabelle, int form)
{
    NotenuebersichtEingaben e;
    e.titel = form == 3 ? QStringLiteral("Notenübersicht des Schülers _______________ der Klasse ______")
                        : QStringLiteral("Notenübersicht des Schülers ") + name + QStringLiteral(" der Klasse ") + klasse;
    e.namenKopf = QStringLiteral("Fach:");
    e.klassentext = klasse;
    // The first subject row names the subject of the marks.
    HalbjahrGrenzen(tabelle.RowData(2), e.grenzeP, e.grenzeE, e.grenzeM);
    // Here the marks stop at 3.1 + 1.2 = 4.3, as the boundaries come from the first subject row
    // only.
    e.markenLaenge = 1.2f;
    e.tabelle = &tabelle;
    e.form = form;
    return e;
}

void NotenuebersichtZeichnen(const NotenuebersichtEingaben& e)
{
    QString proben;
    QString extemporalen;
    Blockueberschriften(e.klassentext, proben, extemporalen);
    const int grenzen[3] = {e.grenzeP, e.grenzeE, e.grenzeM};

    Zeichenziel->SetFontName(QStringLiteral("Times New Roman"));
    // The title keeps the weight the page begins with.
    DruckSchriftgroesse(18);
    TextZentriert(Links, Breite, 1.4f, e.titel);

    // Thick lines: the frame, the heading line at 3.7, and the column bounds at 6 (names), 11.5
    // and 17 (between blocks), 22.5 (after the grades) and 24.9 (between half-year and final).
    Linienbreite(Ausdruckstaerke.Linienstaerke4, 2);
    Kasten(Links, Oben, Breite, Hoehe);
    Strecke(Links, DatenOben, Breite, 0);
    for (const float x : {6.0f, 11.5f, 17.0f, 22.5f, 24.9f})
        Strecke(x, Oben, 0, Hoehe);

    Linienbreite(Ausdruckstaerke.Linienstaerke3, 1);
    Strecke(6, 3.1f, 21.3f, 0);
    Strecke(23.7f, 3.1f, 0, 16.4f);
    Strecke(26.1f, 3.1f, 0, 16.4f);
    for (int b = 0; b < 3; ++b)
        Strecke(HalbjahrMarkeX(BlockX[b], grenzen[b]), 3.1f, 0, e.markenLaenge);

    Linienbreite(Ausdruckstaerke.Linienstaerke2, 1);
    for (int k = 1; k <= 34; ++k)
        Strecke(Links, DatenOben + Zeile * k, Breite, 0);
    for (int k = 1; k <= 30; ++k)
        Strecke(6 + Slot * k, DatenOben, 0, 15.8f);

    Schrift(12, true);
    DruckeText(2.3f, 2.9f, e.namenKopf);
    const auto zentriert = [](float mitte, const QString& text) {
        DruckeText(mitte - Zeichenziel->TextWidth(text) / 2, 2.6f, text);
    };
    // Each heading is centred on the middle of its column, e.g. 8.75 between 6 and 11.5, and 26.1
    // between 24.9 and 27.3.
    zentriert(8.75f, proben);
    zentriert(14.25f, extemporalen);
    zentriert(19.75f, QStringLiteral("Mündliche Noten"));
    zentriert(23.7f, QStringLiteral("Halbjahr"));
    zentriert(26.1f, QStringLiteral("Endjahr"));

    Schrift(10, false);
    for (const float x : BlockX)
        DruckeText(x + 0.2f, 3.2f, QStringLiteral("1. Hj"));
    for (int b = 0; b < 3; ++b) {
        const HalbjahrBeschriftung l = HalbjahrBeschriftungFuer(BlockX[b], grenzen[b]);
        DruckeText(l.x, 3.2f, l.text);
    }
    DruckeText(23.0f, 3.2f, QStringLiteral("Ø"));
    DruckeText(25.4f, 3.2f, QStringLiteral("Ø"));
    DruckeText(23.72f, 3.2f, QStringLiteral("Zeugnis"));
    DruckeText(26.12f, 3.2f, QStringLiteral("Zeugnis"));

    Schrift(9, false);
    // An empty cell prints nothing visible.
    const auto zelle = [](float x, float y, const QString& text) {
        if (!text.isEmpty())
            DruckeText(x, y, text);
    };
    // Form 3 returns before the table is dereferenced, so its rows are never read.
    if (e.form == 3)
        return;
    const Gitteransicht& t = *e.tabelle;
    const float seitenende = Zeichenziel->ScaleHeight();
    // Grid rows 0 and 1 are headings; r runs over rows 2 to Rows - 2, so a grid of 3 rows or fewer
    // prints no row.
    for (int i = 0; i <= t.Rows() - 4; ++i) {
        const int r = i + 2;
        // Rows below the frame are printed too, but none below the page.
        if (3.73f + Zeile * i > seitenende)
            break;
        DruckeText(2.3f, 3.75f + Zeile * i, t.TextMatrix(r, 0));
        if (e.form != 1)
            continue;
        const float y = 3.73f + Zeile * i;
        // Grid columns 1 to 30 fill the slots, 0.1 in from each slot's left edge. Columns 31 to 34
        // land at 22.9, 24.1, 25.3 and 26.5, under Ø and Zeugnis of the half-year, then under Ø
        // and Zeugnis of the final year.
        for (int j = 1; j <= 30; ++j)
            zelle(6.1f + Slot * (j - 1), y, t.TextMatrix(r, j));
        for (int c = 31; c <= 34; ++c)
            zelle(22.9f + 1.2f * (c - 31), y, t.TextMatrix(r, c));
    }
}

void NotenuebersichtKlasseDrucken()
{
    frmMain& f = *Hauptfenster;
    const GridAnsicht tabelle(*f.tblN1Noten);
    const ComboBox& box = *f.cbN1KlasseFach;
    const bool gewaehlt = box.ListIndex() >= 0;
    NotenuebersichtZeichnen(NotenuebersichtKlasseEingaben(box.Text(), gewaehlt ? box.ItemData(box.ListIndex()) : 0,
                                                          gewaehlt, tabelle,
                                                          NotenuebersichtForm(QStringLiteral("AusdruckNoten1"))));
}

void NotenuebersichtSchuelerDrucken()
{
    frmMain& f = *Hauptfenster;
    const GridAnsicht tabelle(*f.tblN2Noten);
    NotenuebersichtZeichnen(NotenuebersichtSchuelerEingaben(f.cbN2Name->Text(), f.cbN2Klasse->Text(), tabelle,
                                                            NotenuebersichtForm(QStringLiteral("AusdruckNoten2"))));
}
