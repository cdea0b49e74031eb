// The distribution buttons and "Besser"/"Schlechter" of the test tab.
#include "grading/probenauswertung/Probenauswertung.h"

#include <QLabel>
#include <QStringList>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/FktSpeziell.h"
#include "grading/probenauswertung/Notengrenzen.h"
#include "grading/probenauswertung/ProbeBewertung.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Meldung.h"
#include "platform/Zahlen.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"

namespace {
// The number of grade boundaries: 4 when MaxNote is 5 and 5 for any other MaxNote, so MaxNote 6
// gives 6 - 1 = 5 boxes to fill.
int Grenzen()
{
    return (MaxNote == 5 ? 5 : 6) - 1;
}

const QString Hinweis = QStringLiteral("Hinweis:");

QString GesamtFehltText()
{
    return QStringLiteral("Sie müssen erst die Gesamtpunktzahl festlegen, damit die Verteilung automatisch bestimmt werden kann!");
}

// The total as the distributions read it: a 16-bit whole number, halves to even.
int Gesamt()
{
    return IntegerWert(Hauptfenster->txtGesamtpunktzahl->Text());
}

// Writes boundary k into its box and, when the test exists, into the test record.
void GrenzeSetzen(int k, const QString& text)
{
    // The box always takes the text; the test record takes it only when a subject index is found
    // and the slot is positive.
    Hauptfenster->txtNGrenze[k]->SetText(text);
    const int fi = ProbeFachIndex();
    const int s = ProbeSlot();
    if (fi >= 0 && s > 0)
        Faecher[fi].Probe[s].NGrenze[k] = text;
}

// Each button ends here, so the counters are reset before the test is evaluated again with the new
// boundaries.
void ZuruecksetzenUndAuswerten()
{
    ValidateZaehlerZuruecksetzen();
    ProbeAuswerten();
}

std::array<QString, 5> Kastentexte()
{
    std::array<QString, 5> t;
    for (int k = 0; k < 5; ++k)
        t[k] = Hauptfenster->txtNGrenze[k]->Text();
    return t;
}

std::optional<Grenzenstand> Pruefen()
{
    auto s = GrenzenPruefen(Hauptfenster->txtGesamtpunktzahl->Text(), Kastentexte(), MaxNote);
    // An empty status text marks plausible values; otherwise the hint stays in the panel and the
    // caller gets no state.
    Hauptfenster->sbStatusBarPanel1->setText(s ? QString() : NichtPlausibelText());
    return s;
}
}

void btPBLLV_Click()
{
    DatenGeaendert = true;
    const int G = Gesamt();
    const bool gueltig = G > 0 && G <= 200;
    // Only totals 1 to 200 index the table: G = 40 with MaxNote 6 fills boxes 0 to 4 from
    // BLLVVerteilung[40][0] to [40][4]. The evaluation runs either way, and the hint comes after
    // it.
    if (gueltig)
        for (int k = 0; k < Grenzen(); ++k)
            GrenzeSetzen(k, SingleText(BLLVVerteilung[G][k]));
    ZuruecksetzenUndAuswerten();
    if (!gueltig)
        MsgBox(GesamtFehltText(), Knoepfe::OK, Hinweis);
}

void btGaussverteilung_Click(int Index)
{
    DatenGeaendert = true;
    const int G = Gesamt();
    // A total above 200 would count past the last half point: treated as no total.
    if (G <= 0 || G > 200 || Index < 0 || Index > 4) {
        MsgBox(QStringLiteral("Sie müssen erst Gesamtpunktzahl festlegen, damit die Gaußverteilung automatisch bestimmt werden kann!"),
               Knoepfe::OK, Hinweis);
        return;
    }
    const Grid& g = *Hauptfenster->tblPPunkte;
    QStringList punkte;
    // Reads column 1 of the rows between the header row and the last row.
    for (int r = 1; r <= g.Rows() - 2; ++r)
        punkte << g.TextMatrix(r, 1);
    const int n = GaussHaeufigkeit(punkte, G, PunkteHaeufigkeit);
    // The number of boundaries written comes from the returned vector, not from Grenzen().
    const std::vector<float> grenzen = GaussGrenzen(G, PunkteHaeufigkeit, n, GaussVerteilung[Index], MaxNote);
    for (size_t k = 0; k < grenzen.size(); ++k)
        GrenzeSetzen(int(k), SingleText(grenzen[k]));
    ZuruecksetzenUndAuswerten();
}

void btEigeneVerteilung_Click(int Index)
{
    DatenGeaendert = true;
    const int G = Gesamt();
    // Only a positive total is needed here; an Index outside 0 to 4 sets nothing and shows no
    // hint, yet the test is still evaluated.
    if (G > 0 && Index >= 0 && Index <= 4)
        for (int k = 0; k < Grenzen(); ++k)
            GrenzeSetzen(k, SingleText(float(EigeneGrenze(G, EigeneVerteilung[Index][k]))));
    ZuruecksetzenUndAuswerten();
    if (G <= 0)
        MsgBox(GesamtFehltText(), Knoepfe::OK, Hinweis);
}

namespace {
// "Besser" and "Schlechter": one boundary moves by half a point when the values hold.
void GrenzeVerschieben(std::optional<Verschiebung> (*verschieben)(const Grenzenstand&, int))
{
    DatenGeaendert = true;
    const auto s = Pruefen();
    // DatenGeaendert is already set even when the values are not plausible and nothing moves.
    if (!s)
        return;
    // An empty result means no boundary changes and no new evaluation runs.
    if (const auto v = verschieben(*s, MaxNote)) {
        GrenzeSetzen(v->index, SingleText(v->wert));
        ZuruecksetzenUndAuswerten();
    }
}
}

void btPBesser_Click()
{
    GrenzeVerschieben(BesserVerschieben);
}

void btPSchlechter_Click()
{
    GrenzeVerschieben(SchlechterVerschieben);
}
