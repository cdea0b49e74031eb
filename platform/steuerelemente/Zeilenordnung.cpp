/*
 * Compares each row's text in the column with the previous row's, using the locale-aware,
 * case-ignoring comparison. It stops at the first row that sorts lower.
 */
#include "platform/steuerelemente/Zeilenordnung.h"

#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Textvergleich.h"

bool TextAufsteigendGeordnet(const Grid& g, int von, int bis, int spalte)
{
    QString vorher = g.TextMatrix(von, spalte);
    for (int r = von + 1; r <= bis; ++r) {
        QString text = g.TextMatrix(r, spalte);
        // Equal texts count as ordered, as a stable sort would keep them. If von is equal to or
        // greater than bis, nothing is compared and the result is true.
        if (TextVergleichen(text, vorher) < 0)
            return false;
        vorher = std::move(text);
    }
    return true;
}
