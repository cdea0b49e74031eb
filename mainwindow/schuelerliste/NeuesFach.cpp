/*
 * Decides what the new subject wizard needs and then creates it. It checks whether step 1's input
 * is enough, finds which classes a designation names and which students of those classes take
 * part. NeuesFachAnlegen tests class, subject and grade record room and the subject ID, in that
 * order, before writing anything. Only then does it append the missing classes, the subject and
 * its grade records.
 */
#include "mainwindow/schuelerliste/NeuesFach.h"

#include <algorithm>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/FktSpeziell.h"
#include "platform/steuerelemente/Textvergleich.h"

namespace {
bool KlasseVorhanden(const QString& name)
{
    for (int i = 0; i < AnzahlKlassen; ++i)
        if (Klassen[i].Name == name && Klassen[i].Jahr == Parameter.AktJahr)
            return true;
    return false;
}
}

bool NeuesFachEingabeVollstaendig(const QString& klasse, const QString& fach)
{
    const int stufe = JahrgangsstufeAusKlasse(klasse);
    // Example: a designation whose grade level is 0 or 14 gives false even when a subject name is
    // given.
    return !fach.isEmpty() && stufe >= 1 && stufe <= 13;
}

QStringList NeuesFachKlassen(const QString& bezeichnung)
{
    // KlassenZerlegen writes the shared Klassenteile, which is copied out at once.
    KlassenZerlegen(bezeichnung);
    QStringList klassen;
    for (int k = 0; k < 10 && !Klassenteile[k].isEmpty(); ++k)
        klassen.append(Klassenteile[k]);
    return klassen;
}

std::vector<TeilnehmerZeile> NeuesFachTeilnehmer(const QStringList& klassen)
{
    // Each student goes in front of those found before; the sort keeps that order
    // among equal names.
    std::vector<TeilnehmerZeile> zeilen;
    // Front inserts reverse the order: students of later classes, and later table rows, come first
    // before the sort.
    for (const QString& klasse : klassen)
        for (int i = 0; i < AnzahlSchueler; ++i)
            if (Schueler[i].Klasse == klasse && Schueler[i].Jahr == Parameter.AktJahr)
                zeilen.insert(zeilen.begin(), TeilnehmerZeile{Schueler[i].Name, QStringLiteral("ja"), Schueler[i].ID});
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const TeilnehmerZeile& a, const TeilnehmerZeile& b) {
        return TextVergleichen(a.name, b.name) < 0;
    });
    return zeilen;
}

int32_t NeuesFachAnlegen(const QString& bezeichnung, const QString& fach, const QStringList& klassen,
                         const std::vector<TeilnehmerZeile>& zeilen)
{
    QStringList fehlend;
    for (const QString& klasse : klassen)
        if (!KlasseVorhanden(klasse) && !fehlend.contains(klasse))
            fehlend.append(klasse);
    // Only the classes that will really be added count against the class capacity.
    if (AnzahlKlassen + fehlend.size() > KapazitaetKlassen) {
        TabelleVollMelden(Tabelle::Klassen);
        return 0;
    }
    if (AnzahlFaecher >= KapazitaetFaecher) {
        TabelleVollMelden(Tabelle::Faecher);
        return 0;
    }
    if (AnzahlNoten + static_cast<qsizetype>(zeilen.size()) > KapazitaetNoten) {
        TabelleVollMelden(Tabelle::Noten);
        return 0;
    }
    const int32_t id = NeueFachID();
    if (id == 0) {
        IDsErschoepftMelden(Tabelle::Faecher);
        return 0;
    }

    for (const QString& klasse : fehlend)
        KlasseAnhaengen(KlasseSatz{Parameter.AktJahr, klasse});

    FachSatz f;
    f.ID = id;
    f.Name = fach;
    f.Klasse = bezeichnung;
    f.Jahr = Parameter.AktJahr;
    // All three half-year boundaries start at "6".
    f.GrenzeP = f.GrenzeE = f.GrenzeM = QStringLiteral("6");
    FachAnhaengen(f);

    for (const TeilnehmerZeile& z : zeilen) {
        NotenSatz n;
        n.Fach_ID = id;
        n.Schueler_ID = z.schuelerId;
        n.Teilnahme = z.teilnahme;
        NotenAnhaengen(n);
    }
    DatenGeaendert = true;
    // The new subject becomes current through AktFachID.
    AktFachID = id;
    return id;
}
