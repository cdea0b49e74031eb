// Fuzz target for the grade database readers. Every input is read as a database and as
// a source of earlier-year students; no crash, sanitizer report or hang is allowed.
// A database that reads without error must also survive writing and reading again:
// the second writing gives the same lines as the first, and the second reading
// reports nothing. A read that left anything of the file out must have marked it as
// not read whole (a failed read always); the writers' own output, 3.0 and 2.0, header
// lines included, never is.
#include <QByteArray>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankSchreiben.h"
#include "gradebook/DatenbankFormat.h"
#include "gradebook/Definitionen.h"
#include "Fuzzumgebung.h"
#include "platform/Aufbewahrung.h"
#include "platform/Codec1252.h"
#include "platform/Programmordner.h"
#include "platform/Zahlen.h"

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

[[noreturn]] void Abbruch(const char* grund, const QString& zeile = QString())
{
    std::fprintf(stderr, "%s\n  %s\n", grund, qPrintable(zeile));
    std::abort();
}

// The texts a teacher wrote into the file: every field with a letter that is no number,
// outside line 1, the [Parameter] record lines and the 14 titles of the [Schüler] header
// (their values are validated and may be replaced), and the key lines of
// [Beurteilungen]. Each must stand as a field of the written file after a read that
// marked nothing. Section lines are found as the reader finds them.
void TexteMuessenErhaltenSein(const QStringList& eingabe, const QStringList& ausgabe)
{
    namespace F = DatenbankFormat;
    QSet<QString> geschrieben;
    for (const QString& z : ausgabe)
        for (const QString& feld : z.split(u'\t'))
            geschrieben.insert(feld);
    const bool version30 = eingabe.value(0).mid(17, 3) == F::Version30;
    QString sektion;
    bool kopf = false;
    for (qsizetype i = 1; i < eingabe.size(); ++i) {
        const QString& z = eingabe[i];
        if (!kopf && (version30 ? z.startsWith(u'[') && z.endsWith(u']') : F::Sektionen20.contains(z))) {
            sektion = z;
            kopf = true; // the next line
            continue;
        }
        const bool schluessel = version30 && sektion == F::Beurteilungen && z.startsWith(u'#') && z.endsWith(u'#');
        if (!kopf && (sektion == F::Parameter || schluessel))
            continue;
        const QStringList felder = z.split(u'\t');
        const qsizetype pruefen = kopf && sektion == F::Schueler ? std::min<qsizetype>(4, felder.size()) : felder.size();
        kopf = false;
        for (qsizetype k = 0; k < pruefen; ++k) {
            const QString& feld = felder[k];
            double zahl = 0;
            const bool text = std::any_of(feld.cbegin(), feld.cend(), [](QChar c) { return c.isLetter(); });
            if (text && !DoubleLesen(feld, zahl) && !geschrieben.contains(feld))
                Abbruch("Nicht markiert, aber nicht gespeichert:", feld);
        }
    }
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

    const bool ganz = DatenbankLesenAusZeilen(pfad, &zeilen);
    const bool markiert = UnvollstaendigeDatei(pfad);
    if (!ganz && !markiert)
        Abbruch("Fehlgeschlagenes Lesen nicht markiert");
    if (ganz && !markiert)
        TexteMuessenErhaltenSein(zeilen, DatenbankZeilen(true));
    if (ganz && RundlaufPruefbar()) {
        const QStringList erste = DatenbankZeilen(true);
        const QStringList gelesen = AlsDateiUndZurueck(erste);
        Meldungen = 0;
        if (!DatenbankLesenAusZeilen(pfad, &gelesen) || Meldungen != 0)
            Abbruch("Geschriebene Datenbank liest nicht ohne Meldung zurück");
        if (UnvollstaendigeDatei(pfad))
            Abbruch("Geschriebene Datenbank ist als unvollständig markiert");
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
        // The older format: the same records without assessments, read whole as well.
        const QStringList zwei = AlsDateiUndZurueck(DatenbankZeilen(false));
        if (!DatenbankLesenAusZeilen(pfad, &zwei) || Meldungen != 0 || UnvollstaendigeDatei(pfad))
            Abbruch("Geschriebene 2.0-Datenbank liest nicht ganz zurück");
    }
    AlteSchuelerLesenAusZeilen(pfad, &zeilen);
    // The error log would otherwise grow with every faulty input.
    QFile::remove(ProgrammDatei(QStringLiteral("Fehlermeldungen.txt")));
    return 0;
}
