/*
 * Helpers behind the student table: trimming and toggling cell texts, splitting class names into
 * their parts, and taking edited texts into Faecher, Parameter, Schueler and Noten. Each
 * Uebernehmen function sets DatenGeaendert and returns true only when a stored value really
 * changed. The caller uses that result to decide whether to write the cell. Class-name checks
 * borrow the shared Klassenteile list and always restore it afterwards.
 */
#include "mainwindow/schuelerliste/SchuelerlisteRegeln.h"

#include "gradebook/FktAllgemein.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/schuelerliste/NeuerSchuelerAnlegen.h"
#include "mainwindow/passbilder/Passbild.h"

namespace {

// Klassenteile is everybody's scratch list; the student table only peeks at it.
template <typename F>
auto MitKlassenteilen(const QString& bezeichnung, F f)
{
    // The whole list is copied and put back, so a caller still walking its own split keeps it.
    const auto vorher = Klassenteile;
    KlassenZerlegen(bezeichnung);
    auto ergebnis = f();
    Klassenteile = vorher;
    return ergebnis;
}

int ZaehlenBisLeer()
{
    int n = 0;
    // Counts only the parts before the first empty one.
    while (n < int(Klassenteile.size()) && !Klassenteile[n].isEmpty())
        ++n;
    return n;
}

} // namespace

QString BlanksAbschneiden(const QString& text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    // Only blanks are cut. For example, "  7a " gives "7a", and a text of blanks alone gives empty
    // text.
    while (anfang < ende && text.at(anfang) == u' ')
        ++anfang;
    while (ende > anfang && text.at(ende - 1) == u' ')
        --ende;
    return text.mid(anfang, ende - anfang);
}

QString TeilnahmeUmschalten(const QString& text)
{
    // Anything other than exactly "nein" becomes "nein". So "ja" and empty text both give "nein".
    return text == QLatin1String("nein") ? QStringLiteral("ja") : QStringLiteral("nein");
}

int AnzahlEinzelklassen(const QString& bezeichnung)
{
    return MitKlassenteilen(bezeichnung, ZaehlenBisLeer);
}

bool FachGehoertZuKlasse(const FachSatz& fach, const QString& klasse)
{
    return MitKlassenteilen(fach.Klasse, [&] {
        const int n = ZaehlenBisLeer();
        for (int i = 0; i < n; ++i)
            if (Klassenteile[i] == klasse)
                return true;
        return false;
    });
}

QString FachKopfText(const FachSatz& fach)
{
    // A subject shared by two or more classes shows its name with a trailing "*".
    return AnzahlEinzelklassen(fach.Klasse) >= 2 ? fach.Name + QLatin1Char('*') : fach.Name;
}

bool FachnameUebernehmen(int32_t fachId, QString text)
{
    const int f = FachIndex(fachId);
    if (f < 0)
        return false;
    // The heading shows the "*" of parallel classes; it is no part of the name.
    if (AnzahlEinzelklassen(Faecher[f].Klasse) >= 2 && text.endsWith(QLatin1Char('*')))
        text.chop(1);
    if (text == Faecher[f].Name)
        return false;
    Faecher[f].Name = text;
    DatenGeaendert = true;
    return true;
}

bool DatentitelUebernehmen(int feld, const QString& text)
{
    if (feld < 1 || feld > 14 || text == Parameter.SchuelerdatenTitel[feld])
        return false;
    Parameter.SchuelerdatenTitel[feld] = text;
    DatenGeaendert = true;
    return true;
}

bool SchuelernameUebernehmen(int32_t schuelerId, const QString& text)
{
    const int s = SchuelerIndex(schuelerId);
    if (s < 0 || text == Schueler[s].Name)
        return false;
    // The photo is renamed first, while the record still has its old name.
    PassbildUmbenennen(int16_t(s), text);
    Schueler[s].Name = text;
    DatenGeaendert = true;
    return true;
}

bool DatenfeldUebernehmen(int32_t schuelerId, int feld, const QString& text)
{
    const int s = SchuelerIndex(schuelerId);
    if (s < 0 || feld < 1 || feld > 14 || text == Schueler[s].Daten[feld])
        return false;
    Schueler[s].Daten[feld] = text;
    DatenGeaendert = true;
    return true;
}

QString TeilnahmeText(int32_t schuelerId, int32_t fachId)
{
    const int n = NotenIndex(schuelerId, fachId);
    return n >= 0 ? Noten[n].Teilnahme : QString();
}

bool TeilnahmeUebernehmen(int32_t schuelerId, int32_t fachId, const QString& text)
{
    const int n = NotenIndex(schuelerId, fachId);
    if (n >= 0) {
        if (text == Noten[n].Teilnahme)
            return false;
        Noten[n].Teilnahme = text;
        DatenGeaendert = true;
        return true;
    }
    // The cell of a missing record shows nothing; toggling it means the user wants one.
    if (text.isEmpty() || SchuelerIndex(schuelerId) < 0 || FachIndex(fachId) < 0)
        return false;
    NotenSatz satz;
    satz.Fach_ID = fachId;
    satz.Schueler_ID = schuelerId;
    satz.Teilnahme = text;
    if (NotenAnhaengen(satz) < 0) {
        // When the grade table is full, the user is told and nothing changes.
        TabelleVollMelden(Tabelle::Noten);
        return false;
    }
    DatenGeaendert = true;
    return true;
}

int32_t SchuelerMitTeilnahmenAnlegen(const QString& name, const QString& klasse, const QList<int32_t>& fachIds)
{
    std::vector<TeilnahmeZeile> zeilen;
    zeilen.reserve(fachIds.size());
    for (int32_t fachId : fachIds)
        zeilen.push_back({QString(), QStringLiteral("ja"), fachId});
    return NeuerSchuelerAnlegen(name, klasse, zeilen);
}

int SpaltenbreiteAusMessungen(const QList<int>& breiten)
{
    int w = 0;
    for (int b : breiten) {
        if (b > w)
            w = b;
        // Widths are capped at 2000 plus a margin of 150. For example, {800, 2500} gives 2150, and
        // an empty list gives 150.
        if (w > 2000) {
            w = 2000;
            break;
        }
    }
    return w + 150;
}

QStringList AutoTeilnahmeAnwenden(int32_t fachId, const QList<AutoTeilnahmeZeile>& zeilen, const QString& vergleich)
{
    QStringList neu;
    for (const AutoTeilnahmeZeile& z : zeilen) {
        const int n = NotenIndex(z.schuelerId, fachId);
        // The result runs parallel to zeilen: a student without a record gets empty text and is
        // left untouched.
        if (n < 0) {
            neu.append(QString());
            continue;
        }
        // The comparison is exact, including case.
        Noten[n].Teilnahme = vergleich == z.feld ? QStringLiteral("ja") : QStringLiteral("nein");
        neu.append(Noten[n].Teilnahme);
    }
    return neu;
}
