// Fuzz target for the points import's reading and checking: every input is decoded as a
// Windows-1252 file, split into lines and checked as a whole; no crash, sanitizer report
// or hang is allowed. A file found valid yields only lines whose points are empty or a
// number from 0 to 200, and a file with bad lines yields nothing to import.
#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>

#include <cstdint>
#include <cstdlib>

#include "grading/probenauswertung/PunkteImportDatei.h"
#include "platform/Codec1252.h"
#include "platform/Zahlen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static bool bereit = [] {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        return true;
    }();
    (void)bereit;
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QStringList zeilen = ZeilenTrennen(Windows1252Dekodieren(bytes));
    const Importpruefung p = PunkteImportPruefen(zeilen);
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
