// Fuzz target for the points import's reading and checking: every input is written as a
// file and read by the import's file reader, whose block size is tiny in this build, so
// that lines and CR LF pairs cross block borders. No crash, sanitizer report or hang is
// allowed. The file reader finds exactly what the check of the whole decoded text finds;
// the line reader gives the lines of the whole-text split, cut at a bound taken from the
// input; a file found valid yields only lines whose points are empty or a number from 0
// to 200, and a file with bad lines yields nothing to import.
#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <cstdlib>

#include "Fuzzumgebung.h"
#include "grading/probenauswertung/PunkteImportDatei.h"
#include "platform/Codec1252.h"
#include "platform/Zahlen.h"
#include "platform/Zeilenleser.h"

namespace {
QString pfad;

bool Gleich(const Importpruefung& a, const Importpruefung& b)
{
    if (a.ergebnis != b.ergebnis || a.fehler != b.fehler || a.fehlerAnzahl != b.fehlerAnzahl
        || a.zeilen.size() != b.zeilen.size())
        return false;
    for (size_t i = 0; i < a.zeilen.size(); ++i)
        if (a.zeilen[i].name != b.zeilen[i].name || a.zeilen[i].punkte != b.zeilen[i].punkte)
            return false;
    return true;
}

// The line reader with a small bound against the split of the whole text, byte for byte
// (Latin-1 maps each byte to one character).
void ZeilenPruefen(const QByteArray& bytes)
{
    const qsizetype grenze = bytes.isEmpty() ? 0 : qsizetype(uint8_t(bytes[0]) % 40);
    const QStringList erwartet = ZeilenTrennen(QString::fromLatin1(bytes));
    Zeilenleser leser(pfad, grenze);
    QByteArray zeile;
    bool abgeschnitten = false;
    qsizetype i = 0;
    while (leser.Naechste(zeile, abgeschnitten)) {
        if (i >= erwartet.size() || QString::fromLatin1(zeile) != erwartet[i].left(grenze)
            || abgeschnitten != (erwartet[i].size() > grenze))
            std::abort();
        ++i;
    }
    if (leser.Fehler() || i != erwartet.size())
        std::abort();
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    pfad = FuzzumgebungEinrichten("fuzz_punkteimport") + QStringLiteral("/punkte.csv");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            std::abort();
    }
    ZeilenPruefen(bytes);

    const QStringList zeilen = ZeilenTrennen(Windows1252Dekodieren(bytes));
    const Importpruefung p = PunkteDateiLesen(pfad);
    if (bytes.size() <= MaxPunktezeilenbytes && !Gleich(p, PunkteImportPruefen(zeilen)))
        std::abort();
    if (p.ergebnis == Importpruefung::Ergebnis::FehlerhafteZeilen && !p.zeilen.empty())
        std::abort();
    for (const Punktezeile& z : p.zeilen) {
        float wert = 0;
        if (!z.punkte.isEmpty() && (!SingleLesen(z.punkte, wert) || wert < 0 || wert > 200))
            std::abort();
    }
    if (p.fehler.size() > FehlerAngezeigt || p.fehlerAnzahl < p.fehler.size())
        std::abort();
    (void)FehlerhafteZeilenText(p.fehler, p.fehlerAnzahl);
    for (int feld = 0; feld < 8 && !zeilen.isEmpty(); ++feld)
        (void)CsvFeld(zeilen.first(), feld);
    return 0;
}
