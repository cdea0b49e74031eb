#include <algorithm>
#include <numeric>

#include "platform/Zahlen.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/GridModell.h"
#include "platform/steuerelemente/Textvergleich.h"

void Grid::Sortieren(int von, int bis, int spalte, Sortierung art)
{
    von = qMax(0, von);
    bis = qMin(bis, Rows() - 1);
    if (bis <= von || spalte < 0 || spalte >= Cols())
        return;

    // The keys by row; whole row records (texts, formats, row data, height) move.
    struct Schluessel {
        QString text;
        double zahl = 0;
    };
    std::vector<Schluessel> schluessel;
    schluessel.reserve(bis - von + 1);
    for (int z = von; z <= bis; ++z) {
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
    std::vector<int> folge(schluessel.size());
    std::iota(folge.begin(), folge.end(), 0);
    // Equal keys keep their order.
    std::stable_sort(folge.begin(), folge.end(), vor);

    std::vector<GridModell::Zeile> alt = modell_->ZeilenNehmen(von, bis);
    std::vector<GridModell::Zeile> neu;
    neu.reserve(alt.size());
    for (int i : folge)
        neu.push_back(std::move(alt[i]));
    modell_->ZeilenErsetzen(von, std::move(neu));
    zeilenAnwenden(von, bis + 1);
    raenderAnwenden();
    bereichNeuMalen();
}
