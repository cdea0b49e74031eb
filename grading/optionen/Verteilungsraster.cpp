/*
 * Converts between the distribution tables and the cell texts of the options grids. RasterZeilen
 * turns the tables into one string list per row, RasterZeilenSpeichern writes edited rows back,
 * and RasterSpalten gives the column count that both of them match. The Gauss table holds running
 * totals while its grid shows each grade's share, so reading takes differences and storing adds
 * them up again. maxNote limits which entries are read or written.
 */
#include "grading/optionen/Verteilungsraster.h"

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "platform/Zahlen.h"

namespace {
const char* const Varianten[5] = {"[--]", "[-]", "[o]", "[+]", "[++]"};

// A column beyond the row's end reads as an empty text instead of indexing past the list.
QString zelle(const QStringList& zeile, int spalte)
{
    return spalte < zeile.size() ? zeile.at(spalte) : QString();
}
}

int RasterSpalten(Verteilung art, int maxNote)
{
    return art == Verteilung::Gauss ? maxNote + 1 : maxNote;
}

Rasterzeilen RasterZeilen(Verteilung art, int maxNote)
{
    Rasterzeilen zeilen;
    switch (art) {
    case Verteilung::Tabelle:
        // The total p is the table's row index. Totals whose first boundary is not above 0 are
        // treated as unused and get no grid row.
        for (int p = 10; p <= 200; ++p) {
            if (!(BLLVVerteilung[p][0] > 0))
                continue;
            QStringList zeile{QString::number(p)};
            // k runs from 0 to maxNote - 2, which gives maxNote - 1 boundaries. With column 0 that
            // is maxNote cells, as RasterSpalten says. For maxNote 6 that is five boundaries and
            // six columns.
            for (int k = 0; k <= maxNote - 2; ++k)
                zeile << SingleText(BLLVVerteilung[p][k]);
            zeilen << zeile;
        }
        // The grid always keeps at least one data row, made of maxNote empty cells.
        if (zeilen.isEmpty())
            zeilen << QStringList(maxNote, QString());
        break;
    case Verteilung::Gauss:
        // The stored values run upward, so each column shows a difference. For maxNote 6 and
        // stored values 5, 20, 50, 80, 95, the row shows 5, 15, 30, 30, 15 and, in the last
        // column, 100 - 95 = 5.
        for (int r = 0; r < 5; ++r) {
            const float* g = GaussVerteilung[r];
            QStringList zeile{QString::fromLatin1(Varianten[r]), SingleText(g[0])};
            for (int c = 2; c <= maxNote - 1; ++c)
                zeile << SingleText(g[c - 1] - g[c - 2]);
            zeile << SingleText(100 - g[maxNote - 2]);
            zeilen << zeile;
        }
        break;
    case Verteilung::Eigene:
        for (int r = 0; r < 5; ++r) {
            QStringList zeile{QString::fromLatin1(Varianten[r])};
            for (int c = 1; c <= maxNote - 1; ++c)
                zeile << SingleText(EigeneVerteilung[r][c - 1]);
            zeilen << zeile;
        }
        break;
    }
    return zeilen;
}

void RasterZeilenSpeichern(Verteilung art, const Rasterzeilen& zeilen, int maxNote)
{
    switch (art) {
    case Verteilung::Tabelle:
        for (const QStringList& zeile : zeilen) {
            const int p = IntegerWert(zelle(zeile, 0));
            // This range check also keeps the table index in bounds for rows whose first cell
            // holds no number in range.
            if (p < 10 || p > 200)
                continue;
            for (int c = 1; c <= maxNote - 1; ++c)
                BLLVVerteilung[p][c - 1] = SingleWert(zelle(zeile, c));
        }
        break;
    case Verteilung::Gauss:
        for (int r = 0; r < 5 && r < zeilen.size(); ++r) {
            const QStringList& zeile = zeilen.at(r);
            GaussVerteilung[r][0] = IntegerWert(zelle(zeile, 1));
            // The running sum rebuilds the stored values from the shares. The last column is
            // derived from 100 and is never read.
            for (int k = 1; k <= maxNote - 2; ++k)
                GaussVerteilung[r][k] = GaussVerteilung[r][k - 1] + IntegerWert(zelle(zeile, k + 1));
        }
        break;
    case Verteilung::Eigene:
        for (int r = 0; r < 5 && r < zeilen.size(); ++r)
            for (int c = 1; c <= maxNote - 1; ++c)
                EigeneVerteilung[r][c - 1] = IntegerWert(zelle(zeilen.at(r), c));
        break;
    }
}
