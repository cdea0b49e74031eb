/*
 * Deletes students, subjects or a class's entries together with their dependent grade records, all
 * through Entfernen. Entfernen first counts the temporary students that would result and refuses,
 * with a message, when they would not fit; only then does it change any table. Faecher and
 * Schueler are compacted last, by the indices handed in, which stay valid because no earlier step
 * moves those two tables.
 */
#include "gradebook/Loeschen.h"

#include <QHash>
#include <QSet>
#include <vector>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/FktSpeziell.h"
#include "platform/Meldung.h"

namespace {

// Removes every used entry the predicate names, keeping the order; one pass.
template <typename Satz, std::size_t N, typename Pred>
void Verdichten(std::array<Satz, N>& tabelle, int16_t& anzahl, Pred entfernen)
{
    // Stable in-place compaction: with anzahl 4 and entry 1 removed, entries 2 and 3 move to 1 and
    // 2 and anzahl becomes 3; slots past the new count keep moved-from records.
    int ziel = 0;
    for (int i = 0; i < anzahl; ++i) {
        if (entfernen(i, tabelle[i]))
            continue;
        if (ziel != i)
            tabelle[ziel] = std::move(tabelle[i]);
        ++ziel;
    }
    anzahl = static_cast<int16_t>(ziel);
}

bool Benotet(const QString& note)
{
    // An empty grade and the marks "ne" and "kr" count as not graded and are not kept as temporary
    // students.
    return !note.isEmpty() && note != QLatin1String("ne") && note != QLatin1String("kr");
}

// Deletes the subjects and students at the given indices (ascending) with their grade
// records and the subjects' temporary students; the students' graded results in the
// remaining subjects become temporary students, student by student in table order.
// The whole need of temporary students is checked before anything changes.
bool Entfernen(const std::vector<int>& faecher, const std::vector<int>& schueler, const QString& zuVielText)
{
    QSet<int32_t> fachIds;
    for (int f : faecher)
        fachIds.insert(Faecher[f].ID);
    // Maps each deleted student's ID to its position in schueler, so the new records are grouped
    // per student in the given order.
    QHash<int32_t, qsizetype> schuelerPos;
    for (qsizetype k = 0; k < qsizetype(schueler.size()); ++k)
        schuelerPos.insert(Schueler[schueler[k]].ID, k);

    std::vector<std::vector<ZSchuelerSatz>> neu(schueler.size());
    qsizetype anzahlNeu = 0;
    for (int i = 0; i < AnzahlNoten; ++i) {
        const NotenSatz& satz = Noten[i];
        const auto pos = schuelerPos.constFind(satz.Schueler_ID);
        // Only participating records of deleted students in subjects that stay give temporary
        // students; a deleted subject takes its records with it.
        if (pos == schuelerPos.cend() || fachIds.contains(satz.Fach_ID) || satz.Teilnahme != QLatin1String("ja"))
            continue;
        // Slots 1 to 20 are read; each graded slot j becomes one temporary student carrying the
        // student's name and the P and N of that slot.
        for (int j = 1; j <= 20; ++j) {
            if (!Benotet(satz.N[j]))
                continue;
            neu[*pos].push_back(ZSchuelerSatz{j, satz.Fach_ID, Schueler[schueler[*pos]].Name, satz.P[j], satz.N[j]});
            ++anzahlNeu;
        }
    }
    // Temporary students of deleted subjects are removed, so only the rest count: with 5 left, 3
    // new and a capacity of 7, the delete is refused and nothing changes.
    qsizetype bleibend = 0;
    for (int i = 0; i < AnzahlZSchueler; ++i)
        if (!fachIds.contains(ZSchueler[i].Fach_ID))
            ++bleibend;
    if (bleibend + anzahlNeu > KapazitaetZSchueler) {
        MsgBox(zuVielText, Knoepfe::OK, QStringLiteral("Hinweis:"));
        return false;
    }

    DatenGeaendert = true;
    Verdichten(Noten, AnzahlNoten, [&](int, const NotenSatz& s) {
        return fachIds.contains(s.Fach_ID) || schuelerPos.contains(s.Schueler_ID);
    });
    Verdichten(ZSchueler, AnzahlZSchueler, [&](int, const ZSchuelerSatz& s) { return fachIds.contains(s.Fach_ID); });
    for (const auto& liste : neu)
        for (const ZSchuelerSatz& z : liste)
            ZSchuelerAnhaengen(z); // room checked above
    const QSet<int> fachIndizes(faecher.begin(), faecher.end());
    Verdichten(Faecher, AnzahlFaecher, [&](int i, const FachSatz&) { return fachIndizes.contains(i); });
    const QSet<int> schuelerIndizes(schueler.begin(), schueler.end());
    Verdichten(Schueler, AnzahlSchueler, [&](int i, const SchuelerSatz&) { return schuelerIndizes.contains(i); });
    return true;
}

QString ZuVielText(const QString& anfang)
{
    return anfang
        + QStringLiteral(" würden als Schüler nur für eine Probe erhalten bleiben, "
                         "es können aber höchstens %1 solche Schüler gespeichert werden.")
              .arg(KapazitaetZSchueler);
}

} // namespace

bool SchuelerLoeschen(int32_t id)
{
    const int index = SchuelerIndex(id);
    if (index < 0)
        return false;
    return Entfernen({}, {index}, ZuVielText(QStringLiteral("Der Schüler kann nicht gelöscht werden: Seine bewerteten Proben")));
}

bool FachLoeschen(int32_t id)
{
    const int index = FachIndex(id);
    if (index < 0)
        return false;
    // No students are deleted, so anzahlNeu stays 0, and the empty text serves only as the refusal
    // message.
    return Entfernen({index}, {}, QString());
}

bool KlasseLoeschen(const QString& klasse)
{
    const QString& jahr = Parameter.AktJahr;
    // Klassenteile is the callers' scratch list: leave it as it was.
    const auto klassenteile = Klassenteile;
    std::vector<int> faecher;
    for (int i = 0; i < AnzahlFaecher; ++i) {
        if (Faecher[i].Jahr != jahr)
            continue;
        // KlassenZerlegen refills the global Klassenteile, and an empty part ends the list. A
        // subject whose class list holds the name anywhere is deleted, including for the other
        // classes that share it.
        KlassenZerlegen(Faecher[i].Klasse);
        for (const QString& teil : Klassenteile) {
            if (teil.isEmpty())
                break;
            if (teil == klasse) {
                faecher.push_back(i);
                break;
            }
        }
    }
    Klassenteile = klassenteile;

    std::vector<int> schueler;
    for (int i = 0; i < AnzahlSchueler; ++i)
        if (Schueler[i].Klasse == klasse && Schueler[i].Jahr == jahr)
            schueler.push_back(i);

    if (!Entfernen(faecher, schueler, ZuVielText(QStringLiteral("Die Klasse kann nicht gelöscht werden: Die bewerteten Proben ihrer Schüler"))))
        return false;
    // The class record is removed only after Entfernen has succeeded, and only its first match for
    // name and year.
    for (int i = 0; i < AnzahlKlassen; ++i) {
        if (Klassen[i].Name == klasse && Klassen[i].Jahr == jahr) {
            Verdichten(Klassen, AnzahlKlassen, [i](int k, const KlasseSatz&) { return k == i; });
            break;
        }
    }
    return true;
}
