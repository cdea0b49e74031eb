/*
 * Checks the options dialog's fields, one rule per field. Numbers must be above 0 and at most the
 * field's bound, and an accepted number is given back in SingleText form. Dates must be read by
 * WechselDatumLesen and fall inside an inclusive window. A refused value returns the field's
 * default text and its message.
 */
#include "grading/optionen/Optionenpruefung.h"

#include <QDate>

#include "gradebook/DatenbankParameter.h"
#include "gradebook/FktAllgemein.h"
#include "platform/Zahlen.h"

namespace {
struct Zahlenregel {
    float obergrenze;
    const char* meldung;
    const char* vorgabe;
};

Feldpruefung zahlPruefen(const QString& text, const Zahlenregel& regel)
{
    const float wert = SingleWert(text); // no number gives 0, which is refused
    // E.g. for Notenabstand (bound 0.5) a value of 0.6 is refused and the box shows "0,3" again.
    if (wert > 0.0f && wert <= regel.obergrenze)
        return {true, SingleText(wert), QString()};
    return {false, QString::fromUtf8(regel.vorgabe), QString::fromUtf8(regel.meldung)};
}

// Read with the rule the database reader uses, so a date accepted here is never
// replaced when the database is read again.
Feldpruefung datumPruefen(const QString& text, const QDate& von, const QDate& bis, const char* vorgabe)
{
    QDate datum;
    if (WechselDatumLesen(text, datum) && datum >= von && datum <= bis)
        return {true, text, QString()};
    return {false, QString::fromLatin1(vorgabe), QStringLiteral("Der Wert ist nicht plausibel!")};
}
}

Feldpruefung OptionenFeldPruefen(OptionenFeld feld, const QString& text)
{
    switch (feld) {
    case OptionenFeld::Punkteabstand:
        return zahlPruefen(text, {3.0f, "Der Wert muß zwischen 0 und 3 Punkten liegen!", "0,5"});
    case OptionenFeld::Notenabstand:
        return zahlPruefen(text, {0.5f, "Der Wert muß zwischen 0 und 0,5 liegen!", "0,3"});
    case OptionenFeld::GewichtungE:
        return zahlPruefen(text, {3.0f, "Der Wert muß zwischen 0 und 3 liegen!", "1"});
    case OptionenFeld::GewichtungM:
        return zahlPruefen(text, {3.0f, "Der Wert muß zwischen 0 und 3 liegen!", "0,5"});
    case OptionenFeld::Halbjahreswechsel:
        // The bounds are inclusive, so 1 July is accepted by both date windows.
        return datumPruefen(text, QDate(1999, 1, 1), QDate(1999, 7, 1), "24.02.");
    case OptionenFeld::Endjahreswechsel:
        return datumPruefen(text, QDate(1999, 7, 1), QDate(1999, 12, 31), "12.09.");
    }
    // Reached only for a value outside the enum's named cases; the text is accepted unchanged.
    return {true, text, QString()};
}
