/*
 * Fills the parts both grade grids share, on a layout of name column 0, three blocks of ten grade
 * columns (1..10, 11..20, 21..30) and result columns 31..34. Halbjahresgrenzen gives one boundary
 * per block, and the heading, colouring and average functions each pass it to ErstesHalbjahr to
 * split a block into first and second half-year. NotenzeilenAnlegen reads the global tables Noten,
 * Schueler and Faecher, inserts all data rows at row 2 in one step and writes each with
 * ZeileSchreiben, using an ID-to-index hash for the name lookups. DurchschnittSchreiben reads the
 * grades back from the grid's cell texts, so it must run after the grade cells are written.
 */
#include "grading/notentabellen/Notengitter.h"

#include <algorithm>
#include <vector>

#include "gradebook/FktAllgemein.h"
#include "grading/notentabellen/Notenspaltenbreiten.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Textvergleich.h"
#include "platform/steuerelemente/Twips.h"

std::array<float, 3> Halbjahresgrenzen(const FachSatz& fach)
{
    return {HalbjahresgrenzeWert(fach.GrenzeP), HalbjahresgrenzeWert(fach.GrenzeE), HalbjahresgrenzeWert(fach.GrenzeM)};
}

void TestnamenSchreiben(Grid& g, const QString& klasse)
{
    // Level 0 is treated as level 1; any level outside 1..13, negative ones included, leaves both
    // test headings empty instead of indexing the parameter arrays.
    int stufe = JahrgangsstufeAusKlasse(klasse);
    if (stufe == 0)
        stufe = 1;
    const bool bekannt = stufe >= 1 && stufe <= 13;
    const QString probe = bekannt ? Parameter.Probenbezeichnung[stufe] : QString();
    const QString ex = bekannt ? Parameter.ExtemporalenBezeichnung[stufe] : QString();
    // Slot k of each block: column k holds tests, k+10 the Extemporalen and k+20 the oral grades,
    // e.g. k = 3 writes columns 3, 13 and 23.
    for (int k = 1; k <= 10; ++k) {
        g.SetTextMatrix(0, k, probe);
        g.SetTextMatrix(0, k + 10, ex);
        g.SetTextMatrix(0, k + 20, QStringLiteral("Mündlich"));
    }
}

void HalbjahreSchreiben(Grid& g, const std::array<float, 3>& grenzen)
{
    // Block b covers columns 10*b+1..10*b+10 and uses grenzen[b], e.g. b = 1, k = 4 labels column
    // 14 by the E boundary.
    for (int b = 0; b < 3; ++b)
        for (int k = 1; k <= 10; ++k)
            g.SetTextMatrix(1, 10 * b + k,
                            ErstesHalbjahr(k, grenzen[b]) ? QStringLiteral(" 1.Hj") : QStringLiteral(" 2.Hj"));
}

void ZeilenFaerben(Grid& g, int von, int bis, const std::array<float, 3>& grenzen)
{
    // An empty range, as when there are no data rows, changes nothing.
    if (bis < von)
        return;
    for (int b = 0; b < 3; ++b)
        for (int k = 1; k <= 10; ++k)
            g.SetCellBackColorBereich(von, bis, 10 * b + k, 10 * b + k,
                                      ErstesHalbjahr(k, grenzen[b]) ? Notenfarbe::Halbjahr1 : Notenfarbe::Halbjahr2);
    // Fixed colours for the result columns: 31 and 33 take the averages DurchschnittSchreiben
    // writes, 32 and 34 the certificate grades ZeileSchreiben writes.
    g.SetCellBackColorBereich(von, bis, 31, 31, Notenfarbe::Halbjahr1);
    g.SetCellBackColorBereich(von, bis, 32, 32, Notenfarbe::Zeugnis1);
    g.SetCellBackColorBereich(von, bis, 33, 33, Notenfarbe::Halbjahr2);
    g.SetCellBackColorBereich(von, bis, 34, 34, Notenfarbe::Zeugnis2);
    g.SetCellBackColorBereich(von, bis, 0, 0, Notenfarbe::Name);
}

void ZeileSchreiben(Grid& g, int r, const QString& name, const NotenSatz& satz, int32_t zeilendaten)
{
    g.SetTextMatrix(r, 0, name);
    for (int j = 1; j <= 30; ++j) {
        // An empty grade leaves the cell as it is instead of writing an empty text.
        if (!satz.N[j].isEmpty())
            g.SetTextMatrix(r, j, satz.N[j]);
        // Only the test and Extemporale columns 1..20 get a text colour; a negative P value makes
        // the cell red, and the oral columns keep theirs.
        if (j <= 20)
            g.SetCellForeColor(r, j, SingleWert(satz.P[j]) < 0 ? Notenfarbe::Rot : Notenfarbe::Schwarz);
    }
    g.SetTextMatrix(r, 32, satz.Gesamt1);
    g.SetTextMatrix(r, 34, satz.Gesamt2);
    // The row data is the student or subject ID, which the button handlers read back through
    // RowData.
    g.SetRowData(r, zeilendaten);
}

void DurchschnittSchreiben(Grid& g, int r, const std::array<float, 3>& grenzen, const Berechnungsart& art)
{
    // Index 0 is unused, so werte[j] matches column j.
    std::array<float, 31> werte{};
    for (int j = 1; j <= 30; ++j) {
        const QString text = g.TextMatrix(r, j);
        // An empty cell is passed to the calculation as 0.
        werte[j] = text.isEmpty() ? 0 : Notenwert(text);
    }
    const Durchschnitte d = DurchschnitteBerechnen(werte, grenzen, art);
    g.SetTextMatrix(r, 31, d.Halbjahr);
    g.SetTextMatrix(r, 33, d.Jahr);
}

void SpaltenbreitenSetzen(Grid& g)
{
    // Whether a vertical scroll bar shows depends on the row count, so this must run again after
    // rows are added or removed.
    const bool rollbalken = NotenRollbalken(g.RowHeight(1), g.Rows(), Hoehe(&g));
    g.SetColWidths(Notenspaltenbreiten(Breite(&g), TwipsProPixel, rollbalken));
}

void NotenzeilenAnlegen(Grid& g, bool zeilenSindSchueler, int32_t id)
{
    // For tblN1Noten records are chosen by Fach_ID and the rows are named by Schueler_ID; for
    // tblN2Noten the two fields swap roles.
    const auto auswahl = zeilenSindSchueler ? &NotenSatz::Fach_ID : &NotenSatz::Schueler_ID;
    const auto zeile = zeilenSindSchueler ? &NotenSatz::Schueler_ID : &NotenSatz::Fach_ID;
    // Each record found goes above the earlier ones, as inserting it at row 2 would put it.
    struct Zeile {
        int satz;
        QString name;
    };
    std::vector<Zeile> zeilen;
    // Built once per fill, so each record's name costs a hash lookup instead of a scan of the
    // table.
    const QHash<int32_t, int> verzeichnis = zeilenSindSchueler ? SchuelerVerzeichnis() : FaecherVerzeichnis();
    for (int k = AnzahlNoten - 1; k >= 0; --k) {
        // Records of another ID, or whose Teilnahme is not "ja", get no row.
        if (Noten[k].*auswahl != id || Noten[k].Teilnahme != QLatin1String("ja"))
            continue;
        // An ID missing from the table gives -1, and the row then has an empty name.
        const int i = verzeichnis.value(Noten[k].*zeile, -1);
        QString name;
        if (i >= 0)
            name = zeilenSindSchueler ? Schueler[i].Name : Faecher[i].Name;
        zeilen.push_back({k, name});
    }
    // The students by name as Noten1Sortieren orders them (equal names keep their order),
    // so that its sort finds nothing to move.
    if (zeilenSindSchueler && zeilen.size() >= 2)
        std::stable_sort(zeilen.begin(), zeilen.end(),
                         [](const Zeile& a, const Zeile& b) { return TextVergleichen(a.name, b.name) < 0; });
    const int n = static_cast<int>(zeilen.size());
    // All rows are inserted at once and then written top-down from row 2.
    g.ZeilenEinfuegen(2, n);
    for (int j = 0; j < n; ++j) {
        const NotenSatz& satz = Noten[zeilen[size_t(j)].satz];
        ZeileSchreiben(g, 2 + j, zeilen[size_t(j)].name, satz, satz.*zeile);
    }
}

QHash<int32_t, int> SchuelerVerzeichnis()
{
    QHash<int32_t, int> v;
    v.reserve(AnzahlSchueler);
    // Walking backwards lets an earlier entry overwrite a later one with the same ID, e.g. ID 7 at
    // indexes 2 and 5 maps to 2.
    for (int i = AnzahlSchueler - 1; i >= 0; --i)
        v.insert(Schueler[i].ID, i);
    return v;
}

QHash<int32_t, int> FaecherVerzeichnis()
{
    QHash<int32_t, int> v;
    v.reserve(AnzahlFaecher);
    for (int i = AnzahlFaecher - 1; i >= 0; --i)
        v.insert(Faecher[i].ID, i);
    return v;
}
