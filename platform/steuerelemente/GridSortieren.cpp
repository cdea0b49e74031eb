#include <algorithm>

#include "platform/Zahlen.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Textvergleich.h"

void Grid::Sortieren(int von, int bis, int spalte, Sortierung art)
{
    von = qMax(0, von);
    bis = qMin(bis, Rows() - 1);
    if (bis <= von || spalte < 0 || spalte >= Cols())
        return;

    struct Eintrag {
        QString text;
        double zahl = 0;
        Zeile info;
        QList<QTableWidgetItem*> zellen;
    };
    std::vector<Eintrag> eintraege;
    ++intern_;
    for (int z = von; z <= bis; ++z) {
        Eintrag e;
        e.text = TextMatrix(z, spalte);
        if (!DoubleLesen(e.text, e.zahl))
            e.zahl = 0;
        e.info = zeilen_[z];
        for (int s = 0; s < Cols(); ++s)
            e.zellen.append(takeItem(z, s));
        eintraege.push_back(std::move(e));
    }
    const auto vor = [art](const Eintrag& a, const Eintrag& b) {
        switch (art) {
        case Sortierung::TextAufsteigend: return TextVergleichen(a.text, b.text) < 0;
        case Sortierung::TextAbsteigend: return TextVergleichen(b.text, a.text) < 0;
        case Sortierung::ZahlAufsteigend: return a.zahl < b.zahl;
        case Sortierung::ZahlAbsteigend: return b.zahl < a.zahl;
        }
        return false;
    };
    // Equal keys keep their order.
    std::stable_sort(eintraege.begin(), eintraege.end(), vor);
    for (int i = 0; i < static_cast<int>(eintraege.size()); ++i) {
        const int z = von + i;
        zeilen_[z] = eintraege[i].info;
        for (int s = 0; s < Cols(); ++s)
            if (eintraege[i].zellen[s])
                setItem(z, s, eintraege[i].zellen[s]);
    }
    --intern_;
    festeBereicheAnwenden();
}
