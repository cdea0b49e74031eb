// Fuzz target for the parameter file reader: every input is Leistungskontor.ini in a
// fresh program folder. No crash, sanitizer report or hang is allowed. A file the reader
// accepts writes back to a fixed point (reading what was written and writing it again
// gives the same bytes), and no test name it read holds TAB, CR or LF. A file not read
// whole is kept beside it byte for byte by the first write, with one message; what the
// writer wrote reads whole.
#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Fuzzumgebung.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Parameterdatei.h"
#include "platform/Aufbewahrung.h"
#include "platform/Programmordner.h"

namespace {
QByteArray Bytes(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Einzeilig(const QString& text)
{
    return !text.contains(u'\t') && !text.contains(u'\r') && !text.contains(u'\n');
}

void NamenPruefen()
{
    for (int k = 1; k <= 13; ++k)
        if (!Einzeilig(Parameter.Probenbezeichnung[k]) || !Einzeilig(Parameter.ExtemporalenBezeichnung[k])) {
            std::fprintf(stderr, "Probenbezeichnung %d hält TAB, CR oder LF\n", k);
            std::abort();
        }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzumgebungEinrichten("fuzz_parameterdatei");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QString pfad = ProgrammDatei(QStringLiteral("Leistungskontor.ini"));
    {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || f.write(reinterpret_cast<const char*>(daten), qint64(groesse)) != qint64(groesse))
            std::abort();
    }
    const QString kopie = ProgrammDatei(QStringLiteral("Leistungskontor_err.ini"));
    QFile::remove(kopie); // another input's copy would take the name
    DefinitionenZuruecksetzen();
    Meldungen = 0;
    ParameterDateiLesen();
    if (Meldungen != 0)
        return 0; // refused with a message; the writer leaves such a file alone
    NamenPruefen();
    const bool ganz = !UnvollstaendigeDatei(pfad);

    if (ParameterDateiSchreiben() != ParameterDateiErgebnis::Geschrieben)
        std::abort();
    if (Meldungen != (ganz ? 0 : 1)
        || (!ganz && Bytes(kopie) != QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse)))
        || (ganz && QFile::exists(kopie))) {
        std::fprintf(stderr, "Nicht vollständig gelesene Parameterdatei nicht genau einmal bewahrt\n");
        std::abort();
    }
    Meldungen = 0;
    const QByteArray erste = Bytes(pfad);
    ParameterDateiLesen();
    if (Meldungen != 0 || UnvollstaendigeDatei(pfad)) {
        std::fprintf(stderr, "Geschriebene Parameterdatei liest nicht ohne Meldung ganz zurück\n");
        std::abort();
    }
    NamenPruefen();
    if (ParameterDateiSchreiben() != ParameterDateiErgebnis::Geschrieben)
        std::abort();
    if (Bytes(pfad) != erste || Meldungen != 0) {
        std::fprintf(stderr, "Lesen und Schreiben ändern die geschriebene Parameterdatei\n");
        std::abort();
    }
    // The error log would otherwise grow with every input read in part.
    QFile::remove(ProgrammDatei(QStringLiteral("Fehlermeldungen.txt")));
    return 0;
}
