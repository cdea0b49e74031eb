// Fuzz target for the grade database readers. Every input is read as a database and as
// a source of earlier-year students; no crash, sanitizer report or hang is allowed.
// A database that reads without error must also survive writing and reading again:
// the second writing gives the same lines as the first, and the second reading
// reports nothing.
#include <QByteArray>
#include <QFile>
#include <QSet>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankSchreiben.h"
#include "gradebook/Definitionen.h"
#include "Fuzzumgebung.h"
#include "platform/Codec1252.h"
#include "platform/Programmordner.h"

namespace {

QStringList AlsDateiUndZurueck(const QStringList& zeilen)
{
    QByteArray bytes;
    for (const QString& z : zeilen)
        bytes += Windows1252Kodieren(z) + "\r\n";
    return ZeilenTrennen(Windows1252Dekodieren(bytes));
}

// Duplicate student IDs put all their assessments on the first of them, and a class
// written as "[..." TAB "...]" is a section line: both come only from damaged files.
bool RundlaufPruefbar()
{
    QSet<int32_t> ids;
    for (int i = 0; i < AnzahlSchueler; ++i) {
        if (ids.contains(Schueler[i].ID))
            return false;
        ids.insert(Schueler[i].ID);
    }
    for (int i = 0; i < AnzahlKlassen; ++i)
        if (Klassen[i].Jahr.startsWith(u'[') && Klassen[i].Name.endsWith(u']'))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzumgebungEinrichten("fuzz_datenbank");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QStringList zeilen = ZeilenTrennen(Windows1252Dekodieren(bytes));
    const QString pfad = QStringLiteral("fuzz.txt");

    if (DatenbankLesenAusZeilen(pfad, &zeilen) && RundlaufPruefbar()) {
        const QStringList erste = DatenbankZeilen(true);
        const QStringList gelesen = AlsDateiUndZurueck(erste);
        Meldungen = 0;
        if (!DatenbankLesenAusZeilen(pfad, &gelesen) || Meldungen != 0) {
            std::fprintf(stderr, "Geschriebene Datenbank liest nicht ohne Meldung zurück\n");
            std::abort();
        }
        const QStringList zweite = DatenbankZeilen(true);
        if (zweite != erste) {
            for (qsizetype i = 0; i < std::min(erste.size(), zweite.size()); ++i)
                if (erste[i] != zweite[i]) {
                    std::fprintf(stderr, "Zeile %lld:\n  %s\n  %s\n", (long long)i + 1, qPrintable(erste[i]),
                                 qPrintable(zweite[i]));
                    break;
                }
            std::fprintf(stderr, "Rundlauf ändert die Datenbank (%lld / %lld Zeilen)\n", (long long)erste.size(),
                         (long long)zweite.size());
            std::abort();
        }
    }
    AlteSchuelerLesenAusZeilen(pfad, &zeilen);
    // The error log would otherwise grow with every faulty input.
    QFile::remove(ProgrammDatei(QStringLiteral("Fehlermeldungen.txt")));
    return 0;
}
