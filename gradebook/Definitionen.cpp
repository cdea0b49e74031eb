/*
 * Puts every global of Definitionen.h back to its default. Each table is filled with
 * default-constructed records and its count set to 0. The parameters and printout records are
 * reassigned, the three distributions are zeroed element by element, and the shared flags, IDs and
 * texts are cleared.
 */
#include "gradebook/Definitionen.h"

void DefinitionenZuruecksetzen()
{
    // The whole capacity is filled, not only the first count entries, so that no old record
    // remains behind a count of 0.
    Schueler.fill(SchuelerSatz{});
    AnzahlSchueler = 0;
    AlteSchueler.fill(SchuelerSatz{});
    AnzahlAlteSchueler = 0;
    Klassen.fill(KlasseSatz{});
    AnzahlKlassen = 0;
    Faecher.fill(FachSatz{});
    AnzahlFaecher = 0;
    Noten.fill(NotenSatz{});
    AnzahlNoten = 0;
    ZSchueler.fill(ZSchuelerSatz{});
    AnzahlZSchueler = 0;
    Lernbereiche.fill(LernbereichSatz{});
    AnzahlLernbereiche = 0;
    AnzahlFaecherSpalten = 0;
    Parameter = ParameterSatz{};
    // Plain C arrays have no fill, hence the nested loops over rows and values.
    for (auto& zeile : BLLVVerteilung)
        for (float& w : zeile)
            w = 0;
    for (auto& zeile : GaussVerteilung)
        for (float& w : zeile)
            w = 0;
    for (auto& zeile : EigeneVerteilung)
        for (float& w : zeile)
            w = 0;
    NotenHaeufigkeit.fill(0);
    PunkteHaeufigkeit.fill(0);
    Ausdruckstaerke = AusdruckstaerkeSatz{};
    SchuelerlisteLayout = SchuelerlisteLayoutSatz{};
    MaxNote = 0;
    Klassenteile.fill(QString());
    Notenformat.clear();
    EreignisseAktiv = false;
    LayoutBereit = false;
    VornameZuerst = false;
    DatenGeaendert = false;
    FormulierungenGeaendert = false;
    DialogErgebnis = false;
    AssistentZurueck = false;
    UebergabeKlasse.clear();
    UebergabeFach.clear();
    AktSchuelerID = 0;
    AktFachID = 0;
    AktProbe = 0;
    AktKlasse.clear();
    AufnahmeArt.clear();
    KlassenwahlIndex = 0;
    KlickLinks = false;
    KlickKopf = false;
    MarkierteFachspalte = 0;
    FloskelKlickZeile = 0;
    FloskelKlickZeit = QDateTime();
    BaumMausX.clear();
    BaumMausY = 0;
    BaumMausGedrueckt = false;
    ValidateZaehler.fill(0);
    // Null again, so the next drawing has to set the surface anew.
    Zeichenziel = nullptr;
}
