/*
 * Sorts a block of grid rows by one column's text or number. Keys are read once per row, an index
 * permutation is stable-sorted on them, and the model reorders the row records in one pass; then
 * row heights are reapplied to the view, the fixed areas and current index refreshed, and the
 * range repainted.
 */
#include <algorithm>
#include <numeric>

#include "platform/Zahlen.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/GridModell.h"
#include "platform/steuerelemente/Textvergleich.h"

void Grid::Sortieren(int von, int bis, int spalte, Sortierung art)
{
    von = qMax(0, von);
    // bis is cut to the last row; e.g. von 1 and bis 100 with 10 rows give anzahl 9. Fewer than
    // two rows or a column outside the grid sorts nothing.
    const int anzahl = qMin(bis, Rows() - 1) - von + 1;
    if (anzahl < 2 || spalte < 0 || spalte >= Cols())
        return;

    // The keys by row; whole row records (texts, formats, row data, height) move.
    struct Schluessel {
        QString text;
        double zahl = 0;
    };
    std::vector<Schluessel> schluessel;
    schluessel.reserve(anzahl);
    for (int z = von; z < von + anzahl; ++z) {
        Schluessel k;
        k.text = TextMatrix(z, spalte);
        if (!DoubleLesen(k.text, k.zahl))
            k.zahl = 0;
        schluessel.push_back(std::move(k));
    }
    const auto vor = [art, &schluessel](int ia, int ib) {
        const Schluessel& a = schluessel[ia];
        const Schluessel& b = schluessel[ib];
        switch (art) {
        case Sortierung::TextAufsteigend: return TextVergleichen(a.text, b.text) < 0;
        case Sortierung::TextAbsteigend: return TextVergleichen(b.text, a.text) < 0;
        case Sortierung::ZahlAufsteigend: return a.zahl < b.zahl;
        case Sortierung::ZahlAbsteigend: return b.zahl < a.zahl;
        }
        return false;
    };
    std::vector<int> folge(anzahl);
    std::iota(folge.begin(), folge.end(), 0);
    // Equal keys keep their order.
    std::stable_sort(folge.begin(), folge.end(), vor);

    modell_->ZeilenUmordnen(von, folge);
    zeilenAnwenden(von, anzahl);
    raenderAnwenden();
    bereichNeuMalen();
}
