#pragma once
// A phrase put into an assessment text at the caret, one blank separating it.
#include <QString>

struct Einfuegung {
    QString Text;
    int Caret = 0; // where the caret goes afterwards
};

// Caret at the end of a non-empty text: text, blank, phrase. Otherwise the phrase and a
// blank go in before the caret's character. A caret beyond the text counts as its end.
Einfuegung FloskelEinfuegen(const QString& Text, int Caret, const QString& Floskel);
