/*
 * Edits the global Lernbereiche array and AnzahlLernbereiche in place and tells callers through a
 * Bereichsaenderung whether the tree or grid must be refilled or a message shown. Each public
 * function first checks its indices with IstBereich, IstPlatzhalter and IstFloskel, then the
 * capacities, then the length, and changes nothing when a check fails. Phrase slots count from 1
 * behind the grid rows, so row r is Floskel[r + 1], and a row equal to Anzahl is the entry row.
 * Filling the placeholder entry turns it into an area through PlatzhalterUebernehmen. Plain
 * changes set FormulierungenGeaendert through Geaendert().
 */
#include "assessments/floskeln/Lernbereichsaenderungen.h"

#include "assessments/FormulierungenDatei.h"
#include "assessments/floskeln/Floskelanpassung.h"
#include "gradebook/Definitionen.h"

namespace {
bool IstBereich(int i)
{
    return i >= 1 && i <= AnzahlLernbereiche;
}

bool IstPlatzhalter(int i)
{
    return i == AnzahlLernbereiche + 1;
}

bool IstFloskel(int bereich, int zeile)
{
    // Row Anzahl, the entry row, is not a phrase, so moves, deletes and ratings reject it.
    return (IstBereich(bereich) || IstPlatzhalter(bereich)) && zeile >= 0 && zeile < Lernbereiche[bereich].Anzahl;
}

// The placeholder's entry becomes the last area; the entry behind it the new placeholder.
void PlatzhalterUebernehmen(const QString& Name)
{
    // The count grows first, so the old placeholder index becomes the last area. Only the next
    // entry's count is reset; its old phrase texts stay. Example: with 3 areas, entry 4 gets the
    // name and entry 5 becomes the empty placeholder. Callers check MaxLernbereiche beforehand.
    ++AnzahlLernbereiche;
    Lernbereiche[AnzahlLernbereiche].Name = Name;
    Lernbereiche[AnzahlLernbereiche + 1].Anzahl = 0;
}

Bereichsaenderung Geaendert()
{
    FormulierungenGeaendert = true;
    return Bereichsaenderung::Geaendert;
}

void FloskelEntfernen(int bereich, int zeile)
{
    LernbereichSatz& b = Lernbereiche[bereich];
    // Each later phrase slides one slot forward. Example: Anzahl 4, row 1: slot 3 goes to 2, slot
    // 4 to 3, and the count becomes 3. The last slot keeps its old text outside the count.
    for (int k = zeile + 1; k < b.Anzahl; ++k)
        b.Floskel[k] = b.Floskel[k + 1];
    --b.Anzahl;
}
}

Bereichsaenderung PlatzFuerFloskel(int Bereich)
{
    // The order of checks fixes the message: an unknown index gives Keine, a placeholder with the
    // area limit reached gives ZuVieleBereiche, and only then is the phrase capacity tested.
    if (!IstBereich(Bereich) && !IstPlatzhalter(Bereich))
        return Bereichsaenderung::Keine;
    if (IstPlatzhalter(Bereich) && AnzahlLernbereiche >= MaxLernbereiche)
        return Bereichsaenderung::ZuVieleBereiche;
    if (Lernbereiche[Bereich].Anzahl >= KapazitaetFloskeln)
        return Bereichsaenderung::ZuVieleFloskeln;
    return Bereichsaenderung::Geaendert;
}

Bereichsaenderung PlatzFuerBereich(int Bereich)
{
    // Only the placeholder can be refused. Any other index, valid or not, returns Geaendert.
    if (IstPlatzhalter(Bereich) && AnzahlLernbereiche >= MaxLernbereiche)
        return Bereichsaenderung::ZuVieleBereiche;
    return Bereichsaenderung::Geaendert;
}

Bereichsaenderung BereichBenennen(int Bereich, const QString& Name)
{
    if (Name.isEmpty() || (!IstBereich(Bereich) && !IstPlatzhalter(Bereich)))
        return Bereichsaenderung::Keine;
    // The name is made single-line before its length is measured, so the limit applies to the
    // stored form.
    const QString name = EinzeiligMachen(Name);
    if (name.size() > MaxFormulierungszeichen)
        return Bereichsaenderung::ZuLang;
    if (IstPlatzhalter(Bereich)) {
        if (AnzahlLernbereiche >= MaxLernbereiche)
            return Bereichsaenderung::ZuVieleBereiche;
        PlatzhalterUebernehmen(name);
        // The flag is set directly because this path returns NeuerBereich instead of going through
        // Geaendert().
        FormulierungenGeaendert = true;
        return Bereichsaenderung::NeuerBereich;
    }
    Lernbereiche[Bereich].Name = name;
    return Geaendert();
}

Bereichsaenderung BereichLoeschen(int Bereich)
{
    if (!IstBereich(Bereich))
        return Bereichsaenderung::Keine;
    for (int k = Bereich; k < AnzahlLernbereiche; ++k)
        Lernbereiche[k] = Lernbereiche[k + 1];
    // The old last entry becomes the new placeholder by emptying its count, which must happen
    // before the count drops. Example: deleting area 1 of 3 moves 2 to 1 and 3 to 2, and entry 3
    // gets Anzahl 0.
    Lernbereiche[AnzahlLernbereiche].Anzahl = 0;
    --AnzahlLernbereiche;
    return Geaendert();
}

Bereichsaenderung BereichVerschieben(int Von, int Nach)
{
    if (!IstBereich(Von) || !IstBereich(Nach) || Von == Nach)
        return Bereichsaenderung::Keine;
    // The moved area is held aside while the areas between shift one place towards Von. Example
    // Von 1, Nach 3: 2 to 1, 3 to 2, and the old 1 to 3.
    LernbereichSatz kopie = std::move(Lernbereiche[Von]);
    if (Von < Nach)
        for (int k = Von; k < Nach; ++k)
            Lernbereiche[k] = std::move(Lernbereiche[k + 1]);
    else
        for (int k = Von; k > Nach; --k)
            Lernbereiche[k] = std::move(Lernbereiche[k - 1]);
    Lernbereiche[Nach] = std::move(kopie);
    return Geaendert();
}

Bereichsaenderung FloskelVerschieben(int Bereich, int Von, int Nach)
{
    if (!IstFloskel(Bereich, Von) || !IstFloskel(Bereich, Nach) || Von == Nach)
        return Bereichsaenderung::Keine;
    auto& f = Lernbereiche[Bereich].Floskel;
    // Traced for Von 0, Nach 2: p = f[1], f[1] = f[2], f[2] = f[3], f[3] = p. For Von 2, Nach 0: p
    // = f[3], f[3] = f[2], f[2] = f[1], f[1] = p.
    const QString p = f[Von + 1];
    if (Nach > Von)
        for (int k = Von + 1; k <= Nach; ++k)
            f[k] = f[k + 1];
    else
        for (int k = Von + 1; k >= Nach + 2; --k)
            f[k] = f[k - 1];
    f[Nach + 1] = p;
    return Geaendert();
}

Bereichsaenderung FloskelUmsetzen(int Quelle, int Zeile, int Ziel)
{
    if (!IstFloskel(Quelle, Zeile) || Quelle == Ziel || (!IstBereich(Ziel) && !IstPlatzhalter(Ziel)))
        return Bereichsaenderung::Keine;
    // A refusal of the target, such as a full area or a full library, is passed on unchanged, and
    // the source stays as it was.
    const Bereichsaenderung platz = PlatzFuerFloskel(Ziel);
    if (platz != Bereichsaenderung::Geaendert)
        return platz;
    LernbereichSatz& z = Lernbereiche[Ziel];
    // The phrase is appended behind the target's last slot, then removed from the source, which is
    // a different area.
    ++z.Anzahl;
    z.Floskel[z.Anzahl] = Lernbereiche[Quelle].Floskel[Zeile + 1];
    FloskelEntfernen(Quelle, Zeile);
    FormulierungenGeaendert = true;
    if (IstPlatzhalter(Ziel)) {
        PlatzhalterUebernehmen(UnbenannterBereich);
        return Bereichsaenderung::NeuerBereich;
    }
    return Bereichsaenderung::Geaendert;
}

Bereichsaenderung FloskelBewerten(int Bereich, int Zeile, QChar Zeichen)
{
    if (AnzahlLernbereiche < 1)
        return Bereichsaenderung::Keine;
    if (IstFloskel(Bereich, Zeile)) {
        QString& f = Lernbereiche[Bereich].Floskel[Zeile + 1];
        if (!f.isEmpty())
            f[0] = Zeichen;
    }
    return Geaendert();
}

Bereichsaenderung FloskelLoeschen(int Bereich, int Zeile)
{
    if (!IstFloskel(Bereich, Zeile))
        return Bereichsaenderung::Keine;
    FloskelEntfernen(Bereich, Zeile);
    return Geaendert();
}

Bereichsaenderung FloskelFestschreiben(int Bereich, int Zeile, const QString& Allgemein)
{
    if (Allgemein.isEmpty() || (!IstBereich(Bereich) && !IstPlatzhalter(Bereich)))
        return Bereichsaenderung::Keine;
    LernbereichSatz& b = Lernbereiche[Bereich];
    const QString text = EinzeiligMachen(Allgemein);
    const bool zuLang = text.size() > MaxFormulierungszeichen;
    // Capacity is checked before length, so a full area reports ZuVieleFloskeln even for an
    // overlong text.
    if (Zeile == b.Anzahl) {
        const Bereichsaenderung platz = PlatzFuerFloskel(Bereich);
        if (platz != Bereichsaenderung::Geaendert)
            return platz;
        if (zuLang)
            return Bereichsaenderung::ZuLang;
        ++b.Anzahl;
        b.Floskel[b.Anzahl] = FloskelSpeicherform(QString(), text, true);
        FormulierungenGeaendert = true;
        if (IstPlatzhalter(Bereich)) {
            PlatzhalterUebernehmen(UnbenannterBereich);
            return Bereichsaenderung::NeuerBereich;
        }
        return Bereichsaenderung::Geaendert;
    }
    if (!IstFloskel(Bereich, Zeile))
        return Bereichsaenderung::Keine;
    // An existing phrase keeps its stored mark. The comparison comes before the length test, so an
    // unchanged overlong phrase is not refused.
    const QString neu = FloskelSpeicherform(b.Floskel[Zeile + 1], text, false);
    // A longer phrase read from a file stays as it is until it is changed.
    if (neu == b.Floskel[Zeile + 1])
        return Bereichsaenderung::Keine;
    if (zuLang)
        return Bereichsaenderung::ZuLang;
    b.Floskel[Zeile + 1] = neu;
    return Geaendert();
}
