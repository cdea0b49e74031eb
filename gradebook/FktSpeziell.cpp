/*
 * Keeps the gradebook's fixed-size record tables. It looks entries up by ID with a linear scan,
 * appends records but refuses when a table is full, hands out new student and subject IDs from
 * counters in Parameter, and builds the German messages for a full table or a used-up ID range.
 * Most tables fill from index 0 and keep their count in an int16_t; learning areas and their
 * phrases are numbered from 1. Callers check each -1 or 0 result and then show the matching
 * message themselves.
 */
#include "gradebook/FktSpeziell.h"

#include <algorithm>
#include <cstdint>

#include "platform/Meldung.h"
#include "platform/Zahlen.h"

namespace {

template <typename Satz, std::size_t N>
int Anhaengen(std::array<Satz, N>& tabelle, int16_t& anzahl, int kapazitaet, const Satz& satz)
{
    // A negative count is refused as well as a full one, so a negative count never becomes an
    // index.
    if (anzahl < 0 || anzahl >= kapazitaet)
        return -1;
    const int index = anzahl;
    tabelle[index] = satz;
    ++anzahl;
    return index;
}

// An ID given as text counts when it is a number equal to the ID.
bool IdAusText(const QString& text, int32_t& id)
{
    double zahl = 0;
    // Range first: casting a double outside int32 is undefined.
    if (!DoubleLesen(text, zahl) || zahl < INT32_MIN || zahl > INT32_MAX)
        return false;
    // The round trip through int32_t drops any fraction: a text read as 7.5 casts to 7, and 7 !=
    // 7.5 rejects it; a text read as 42 passes.
    if (zahl != static_cast<double>(static_cast<int32_t>(zahl)))
        return false;
    id = static_cast<int32_t>(zahl);
    return true;
}

int32_t NeueID(int32_t& zaehler, int32_t erste, int32_t grenze)
{
    // The counter never hands out less than erste: with zaehler 0, erste 10000 and grenze 50000
    // the ID is 10000 and zaehler becomes 10001.
    const int32_t id = std::max(zaehler, erste);
    // grenze itself is excluded; returning 0 means no ID is left, and zaehler is left unchanged.
    if (id >= grenze)
        return 0;
    zaehler = id + 1;
    return id;
}

} // namespace

int FachIndex(int32_t id)
{
    for (int i = 0; i < AnzahlFaecher; ++i)
        if (Faecher[i].ID == id)
            return i;
    return -1;
}

int FachIndex(const QString& id)
{
    int32_t zahl = 0;
    // A text that is no whole number within int32 range gives -1 without scanning.
    return IdAusText(id, zahl) ? FachIndex(zahl) : -1;
}

int SchuelerIndex(int32_t id)
{
    for (int i = 0; i < AnzahlSchueler; ++i)
        if (Schueler[i].ID == id)
            return i;
    return -1;
}

int SchuelerIndex(const QString& id)
{
    int32_t zahl = 0;
    return IdAusText(id, zahl) ? SchuelerIndex(zahl) : -1;
}

int NotenIndex(int32_t schuelerId, int32_t fachId)
{
    for (int i = 0; i < AnzahlNoten; ++i)
        if (Noten[i].Schueler_ID == schuelerId && Noten[i].Fach_ID == fachId)
            return i;
    return -1;
}

void ValidateZaehlerZuruecksetzen()
{
    ValidateZaehler.fill(0);
}

int KlasseAnhaengen(const KlasseSatz& satz)
{
    return Anhaengen(Klassen, AnzahlKlassen, KapazitaetKlassen, satz);
}

int FachAnhaengen(const FachSatz& satz)
{
    return Anhaengen(Faecher, AnzahlFaecher, KapazitaetFaecher, satz);
}

int SchuelerAnhaengen(const SchuelerSatz& satz)
{
    return Anhaengen(Schueler, AnzahlSchueler, KapazitaetSchueler, satz);
}

int AlteSchuelerAnhaengen(const SchuelerSatz& satz)
{
    return Anhaengen(AlteSchueler, AnzahlAlteSchueler, KapazitaetSchueler, satz);
}

int NotenAnhaengen(const NotenSatz& satz)
{
    return Anhaengen(Noten, AnzahlNoten, KapazitaetNoten, satz);
}

int ZSchuelerAnhaengen(const ZSchuelerSatz& satz)
{
    return Anhaengen(ZSchueler, AnzahlZSchueler, KapazitaetZSchueler, satz);
}

int LernbereichAnhaengen(const LernbereichSatz& satz)
{
    if (AnzahlLernbereiche < 0 || AnzahlLernbereiche >= MaxLernbereiche)
        return -1;
    // Slot 0 is not used: with AnzahlLernbereiche 0 the first area goes to index 1, and 1 becomes
    // the new count.
    const int index = AnzahlLernbereiche + 1;
    Lernbereiche[index] = satz;
    Lernbereiche[index + 1].Anzahl = 0; // the placeholder behind the new last area
    AnzahlLernbereiche = static_cast<int16_t>(index);
    return index;
}

int FloskelAnhaengen(int bereich, const QString& floskel)
{
    // Only areas 1..AnzahlLernbereiche exist; index 0 and the placeholder behind the last area are
    // refused.
    if (bereich < 1 || bereich > AnzahlLernbereiche)
        return -1;
    LernbereichSatz& satz = Lernbereiche[bereich];
    if (satz.Anzahl < 0 || satz.Anzahl >= KapazitaetFloskeln)
        return -1;
    // The pre-increment numbers phrases from 1: an area with Anzahl 0 stores its first phrase in
    // Floskel[1] and returns 1.
    satz.Floskel[++satz.Anzahl] = floskel;
    return satz.Anzahl;
}

QString TabelleVollText(Tabelle tabelle)
{
    switch (tabelle) {
    case Tabelle::Schueler:
        return QStringLiteral("Es können höchstens %1 Schüler gespeichert werden. "
                              "Der Schüler wurde nicht angelegt.").arg(KapazitaetSchueler);
    case Tabelle::AlteSchueler:
        return QStringLiteral("Aus einer anderen Notendatenbank können höchstens %1 Schüler gelesen werden. "
                              "Die weiteren Schüler wurden nicht gelesen.").arg(KapazitaetSchueler);
    case Tabelle::Klassen:
        return QStringLiteral("Es können höchstens %1 Klassen gespeichert werden. "
                              "Die Klasse wurde nicht angelegt.").arg(KapazitaetKlassen);
    case Tabelle::Faecher:
        return QStringLiteral("Es können höchstens %1 Fächer gespeichert werden. "
                              "Das Fach wurde nicht angelegt.").arg(KapazitaetFaecher);
    case Tabelle::Noten:
        return QStringLiteral("Es können höchstens %1 Fachteilnahmen von Schülern gespeichert werden. "
                              "Die Teilnahme wurde nicht angelegt.").arg(KapazitaetNoten);
    case Tabelle::ZSchueler:
        return QStringLiteral("Es können höchstens %1 Schüler nur für eine Probe gespeichert werden. "
                              "Der Schüler wurde nicht angelegt.").arg(KapazitaetZSchueler);
    case Tabelle::Lernbereiche:
        return QStringLiteral("Es können höchstens %1 Lernbereiche gespeichert werden. "
                              "Der Lernbereich wurde nicht angelegt.").arg(MaxLernbereiche);
    case Tabelle::Floskeln:
        return QStringLiteral("Ein Lernbereich kann höchstens %1 Formulierungen enthalten. "
                              "Die Formulierung wurde nicht angelegt.").arg(KapazitaetFloskeln);
    }
    // Reached only for a value outside the enumerators; the message box then shows an empty text.
    return QString();
}

void TabelleVollMelden(Tabelle tabelle)
{
    MsgBox(TabelleVollText(tabelle), Knoepfe::OK, QStringLiteral("Hinweis:"));
}

int32_t NeueSchuelerID()
{
    return NeueID(Parameter.NaechsteSchuelerID, ErsteSchuelerID, GrenzeSchuelerID);
}

int32_t NeueFachID()
{
    return NeueID(Parameter.NaechsteFachID, ErsteFachID, GrenzeFachID);
}

QString IDsErschoepftText(Tabelle tabelle)
{
    // Any table other than Faecher gets the student text; the ranges print grenze - 1 because
    // NeueID never hands out grenze itself.
    if (tabelle == Tabelle::Faecher)
        return QStringLiteral("Alle Fachnummern von %1 bis %2 sind vergeben. "
                              "Das Fach wurde nicht angelegt.").arg(ErsteFachID).arg(GrenzeFachID - 1);
    return QStringLiteral("Alle Schülernummern von %1 bis %2 sind vergeben. "
                          "Der Schüler wurde nicht angelegt.").arg(ErsteSchuelerID).arg(GrenzeSchuelerID - 1);
}

void IDsErschoepftMelden(Tabelle tabelle)
{
    MsgBox(IDsErschoepftText(tabelle), Knoepfe::OK, QStringLiteral("Hinweis:"));
}
