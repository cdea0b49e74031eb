// Fuzz target for the phrase library reader: every input is a library file, read as the
// library (replacing) and appended to a small one. No crash, sanitizer report or hang is
// allowed. A file read without error writes back to a fixed point (reading what was
// written and writing it again gives the same bytes), no area name or phrase read back
// holds TAB, CR or LF, and the counts stay within the table. A file read in part, or
// read but not as it stands, is marked, and saved over it is kept whole beside it; the
// part written reads back whole. A file read whole and unmarked loses nothing: what the
// writer makes of it holds the same lines, its header line included.
#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Fuzzumgebung.h"
#include "assessments/FormulierungenDatei.h"
#include "gradebook/Definitionen.h"
#include "platform/Aufbewahrung.h"
#include "platform/Codec1252.h"
#include "platform/Programmordner.h"

namespace {
QString ordner;

QByteArray Bytes(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Einzeilig(const QString& text)
{
    return !text.contains(u'\t') && !text.contains(u'\r') && !text.contains(u'\n');
}

void TabellePruefen(bool einzeilig)
{
    if (AnzahlLernbereiche < 0 || AnzahlLernbereiche > MaxLernbereiche || Lernbereiche[AnzahlLernbereiche + 1].Anzahl != 0)
        std::abort();
    for (int i = 1; i <= AnzahlLernbereiche; ++i) {
        const LernbereichSatz& b = Lernbereiche[i];
        if (b.Anzahl < 0 || b.Anzahl > KapazitaetFloskeln)
            std::abort();
        if (!einzeilig)
            continue;
        if (!Einzeilig(b.Name))
            std::abort();
        for (int k = 1; k <= b.Anzahl; ++k)
            if (!Einzeilig(b.Floskel[k])) {
                std::fprintf(stderr, "Floskel %d des Bereichs %d hält TAB, CR oder LF\n", k, i);
                std::abort();
            }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ordner = FuzzumgebungEinrichten("fuzz_formulierungen");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QString eingabe = ordner + QStringLiteral("/eingabe.txt");
    const QString geschrieben = ordner + QStringLiteral("/geschrieben.txt");
    {
        QFile f(eingabe);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || f.write(reinterpret_cast<const char*>(daten), qint64(groesse)) != qint64(groesse))
            std::abort();
    }

    // Appended to a library of two areas: the counts stay within the table.
    AnzahlLernbereiche = 2;
    Lernbereiche[1].Name = QStringLiteral("Eins");
    Lernbereiche[1].Anzahl = 1;
    Lernbereiche[1].Floskel[1] = QStringLiteral("+ eins");
    Lernbereiche[2].Name = QStringLiteral("Zwei");
    Lernbereiche[2].Anzahl = 0;
    Lernbereiche[3].Anzahl = 0;
    FormulierungenLesen(eingabe, true);
    TabellePruefen(false);

    const bool gelesen = FormulierungenLesen(eingabe, false);
    const bool markiert = UnvollstaendigeDatei(eingabe);
    TabellePruefen(false);
    const QByteArray eingelesen = QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    if (!gelesen && !markiert) {
        std::fprintf(stderr, "Teilweise gelesene Datei nicht vermerkt\n");
        std::abort();
    }
    QByteArray erste;
    if (gelesen) {
        if (!FormulierungenSpeichern(geschrieben))
            std::abort();
        erste = Bytes(geschrieben);
        if (!markiert
            && ZeilenTrennen(Windows1252Dekodieren(eingelesen)) != ZeilenTrennen(Windows1252Dekodieren(erste))) {
            std::fprintf(stderr, "Ganz gelesene Datei schreibt sich nicht mit denselben Zeilen zurück\n");
            std::abort();
        }
    }
    if (markiert) {
        const QString kopie = ordner + QStringLiteral("/eingabe_err.txt");
        QFile::remove(kopie);
        if (!FormulierungenSpeichern(eingabe) || Bytes(kopie) != eingelesen) {
            std::fprintf(stderr, "Nicht ganz gelesene Datei beim Speichern nicht bewahrt\n");
            std::abort();
        }
        if (!FormulierungenLesen(eingabe, false) || UnvollstaendigeDatei(eingabe)) {
            std::fprintf(stderr, "Gespeicherter Teil liest nicht ganz zurück\n");
            std::abort();
        }
    }
    if (gelesen) {
        if (!FormulierungenLesen(geschrieben, false) || UnvollstaendigeDatei(geschrieben)) {
            std::fprintf(stderr, "Geschriebene Bibliothek liest nicht ganz zurück\n");
            std::abort();
        }
        TabellePruefen(true);
        if (!FormulierungenSpeichern(geschrieben) || Bytes(geschrieben) != erste) {
            std::fprintf(stderr, "Lesen und Schreiben ändern die geschriebene Bibliothek\n");
            std::abort();
        }
    }
    // The error log would otherwise grow with every faulty input.
    QFile::remove(ProgrammDatei(QStringLiteral("Fehlermeldungen.txt")));
    return 0;
}
