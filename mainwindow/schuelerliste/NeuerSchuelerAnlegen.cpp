/*
 * Creates a permanent student with his grade records, or a temporary student of one test.
 * NeuerSchuelerFaecher builds the default participation rows for a class, and
 * NeuerSchuelerMoeglich checks that the student and those rows fit. NeuerSchuelerAnlegen runs that
 * check before it appends the student and one grade record per row.
 */
#include "mainwindow/schuelerliste/NeuerSchuelerAnlegen.h"

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/FktSpeziell.h"

std::vector<TeilnahmeZeile> NeuerSchuelerFaecher(const QString& klasse)
{
    std::vector<TeilnahmeZeile> zeilen;
    for (int i = 0; i < AnzahlFaecher; ++i) {
        const FachSatz& f = Faecher[i];
        if (f.Jahr != Parameter.AktJahr)
            continue;
        // KlassenZerlegen fills the shared Klassenteile array, so it is read right after each
        // call. The loop stops at the first empty part, or after ten parts.
        KlassenZerlegen(f.Klasse);
        for (int j = 0; j < 10 && !Klassenteile[j].isEmpty(); ++j)
            if (Klassenteile[j] == klasse)
                zeilen.insert(zeilen.begin(), TeilnahmeZeile{f.Name, QStringLiteral("ja"), f.ID});
    }
    return zeilen;
}

bool NeuerSchuelerMoeglich(int anzahlTeilnahmen)
{
    if (AnzahlSchueler >= KapazitaetSchueler) {
        TabelleVollMelden(Tabelle::Schueler);
        return false;
    }
    if (AnzahlNoten + anzahlTeilnahmen > KapazitaetNoten) {
        TabelleVollMelden(Tabelle::Noten);
        return false;
    }
    // The ID limit is tested here, before anything is written. A 0 from NeueSchuelerID is still
    // handled below.
    if (Parameter.NaechsteSchuelerID >= GrenzeSchuelerID) {
        IDsErschoepftMelden(Tabelle::Schueler);
        return false;
    }
    return true;
}

int32_t NeuerSchuelerAnlegen(const QString& name, const QString& klasse, const std::vector<TeilnahmeZeile>& zeilen)
{
    if (!NeuerSchuelerMoeglich(static_cast<int>(zeilen.size())))
        return 0;
    // Every check comes before the first append, so the student and his records are written
    // together or not at all.
    const int32_t id = NeueSchuelerID();
    if (id == 0) {
        IDsErschoepftMelden(Tabelle::Schueler);
        return 0;
    }
    SchuelerSatz s;
    s.ID = id;
    s.Name = name;
    s.Klasse = klasse;
    s.Jahr = Parameter.AktJahr;
    SchuelerAnhaengen(s);
    for (const TeilnahmeZeile& z : zeilen) {
        NotenSatz n;
        n.Fach_ID = z.fachId;
        n.Schueler_ID = id;
        n.Teilnahme = z.teilnahme;
        NotenAnhaengen(n);
    }
    DatenGeaendert = true;
    return id;
}

bool ZSchuelerAnlegen(const QString& name, int32_t fachId, int32_t probe)
{
    ZSchuelerSatz z;
    z.Probe_ID = probe;
    z.Fach_ID = fachId;
    z.Name = name;
    // A negative result from the append means there is no room; nothing is checked before it.
    if (ZSchuelerAnhaengen(z) < 0) {
        TabelleVollMelden(Tabelle::ZSchueler);
        return false;
    }
    DatenGeaendert = true;
    return true;
}
