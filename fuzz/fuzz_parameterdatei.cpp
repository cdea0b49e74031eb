// Fuzz target for the parameter file reader: every input is Leistungskontor.ini in a
// fresh program folder. No crash, sanitizer report or hang is allowed. A file the reader
// accepts writes back to a fixed point (reading what was written and writing it again
// gives the same bytes), and no test name it read holds TAB, CR or LF. A file not read
// whole is kept beside it byte for byte by the first write, with one message; what the
// writer wrote, its first and column-header lines included, reads whole. A file read
// whole loses no line: each of its lines is in what the writer wrote, as it stands or
// with its numbers as the writer writes them, unless it is a table row whose first
// value is 0 or less (such rows are not written).
#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Fuzzumgebung.h"
#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/Parameterdatei.h"
#include "platform/Aufbewahrung.h"
#include "platform/Codec1252.h"
#include "platform/Programmordner.h"
#include "platform/Zahlen.h"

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

// The line without the blanks and TABs that pad it at its end.
QString OhneLeerraumAmEnde(QString zeile)
{
    while (!zeile.isEmpty() && (zeile.back() == u' ' || zeile.back() == u'\t'))
        zeile.chop(1);
    return zeile;
}

QStringList Zeilen(const QByteArray& bytes)
{
    QStringList zeilen = ZeilenTrennen(Windows1252Dekodieren(bytes));
    for (QString& z : zeilen)
        z = OhneLeerraumAmEnde(z);
    return zeilen;
}

bool GanzeZahl(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Every line of a file read whole is in what the writer made of it.
void NichtsVerloren(const QByteArray& eingabe, const QByteArray& geschrieben)
{
    const QStringList ausgabe = Zeilen(geschrieben);
    const QSet<QString> vorhanden(ausgabe.cbegin(), ausgabe.cend());
    for (const QString& zeile : Zeilen(eingabe)) {
        if (zeile.isEmpty() || vorhanden.contains(zeile))
            continue;
        const QStringList felder = zeile.split(u'\t');
        QString umgeschrieben = felder.at(0);
        for (int k = 1; k <= 5; ++k)
            umgeschrieben += u'\t' + SingleText(SingleWert(felder.value(k)));
        if (felder.size() <= 6 && vorhanden.contains(OhneLeerraumAmEnde(umgeschrieben)))
            continue;
        if (felder.size() <= 6 && GanzeZahl(felder.at(0)) && SingleWert(felder.value(1)) == 0)
            continue; // a table row of no distribution, which the writer leaves out
        std::fprintf(stderr, "Ganz gelesene Parameterdatei verliert die Zeile: %s\n", qPrintable(zeile));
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
    if (ganz)
        NichtsVerloren(QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse)), erste);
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
