#pragma once
// The checks of the options dialog's number and date boxes, run when the focus leaves a
// box: what the box shows afterwards and the message a refused value gets.
#include <QString>

enum class OptionenFeld { Punkteabstand, Notenabstand, GewichtungE, GewichtungM, Halbjahreswechsel, Endjahreswechsel };

struct Feldpruefung {
    bool angenommen = false;
    QString text;    // the box's new text: the number's text form, the date as typed, or the default
    QString meldung; // empty when accepted
};

Feldpruefung OptionenFeldPruefen(OptionenFeld feld, const QString& text);
