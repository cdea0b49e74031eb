// Reading and writing a grade database filled to every capacity (and to a quarter and
// a half of it, to show that the time grows linearly), against three baselines: the
// bare scan of the file's bytes into lines and fields; the same with the bytes decoded
// from Windows-1252 and one string made per field, the least a reader that keeps the
// texts must do; and encoding the decoded text again and writing it through the same
// atomic writer, the least the writer must do. The peak memory of a read ("SpitzeMB",
// above what the process held before) is given for the full database and for a 50 MB
// file of short lines. "Seitenfehler" are the minor page faults of one save, the fresh
// memory a writer touches, which the CPU time of a short run hides; the saves after a
// read show what a save costs while the file it writes over is still the one read.
//
//   bench_datenbank [--benchmark_filter=...]   (pin to one core with taskset -c 0)
#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

#include "Seitenfehler.h"

#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/DatenbankSchreiben.h"
#include "gradebook/Definitionen.h"
#include "platform/Codec1252.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Programmordner.h"
#include "platform/Textdatei.h"

namespace {

QString ordner;

QString Pfad(int prozent)
{
    return ordner + QStringLiteral("/voll_%1.txt").arg(prozent);
}

int Anteil(int kapazitaet, int prozent)
{
    return int((int64_t(kapazitaet) * prozent + 99) / 100);
}

// Every table to prozent of its capacity, every field of every record filled.
void Fuellen(int prozent)
{
    DatenbankNeu();
    AnzahlKlassen = int16_t(Anteil(KapazitaetKlassen, prozent));
    for (int i = 0; i < AnzahlKlassen; ++i)
        Klassen[i] = {QStringLiteral("2006/07"), QStringLiteral("%1b").arg(i)};
    AnzahlFaecher = int16_t(Anteil(KapazitaetFaecher, prozent));
    for (int i = 0; i < AnzahlFaecher; ++i) {
        FachSatz& f = Faecher[i];
        f.ID = ErsteFachID + i;
        f.Name = QStringLiteral("Mathematik für Übungsgruppe %1").arg(i);
        f.Klasse = QStringLiteral("%1abc").arg(i % 13 + 1);
        f.Jahr = QStringLiteral("2006/07");
        f.GrenzeP = f.GrenzeE = f.GrenzeM = QStringLiteral("6");
        for (int j = 1; j <= 20; ++j) {
            ProbeSatz& p = f.Probe[j];
            p.Datum = QStringLiteral("12.10.2006");
            p.Name = QStringLiteral("Brüche und Dezimalzahlen, Teil %1").arg(j);
            p.Dateiname = QStringLiteral("probe_%1_%2.csv").arg(i).arg(j);
            p.Gesamtpunktzahl = QStringLiteral("48");
            p.NGrenze = {QStringLiteral("43,5"), QStringLiteral("36"), QStringLiteral("28,5"), QStringLiteral("21"),
                         QStringLiteral("12")};
        }
    }
    AnzahlSchueler = int16_t(Anteil(KapazitaetSchueler, prozent));
    for (int i = 0; i < AnzahlSchueler; ++i) {
        SchuelerSatz& s = Schueler[i];
        s.ID = ErsteSchuelerID + i;
        s.Name = QStringLiteral("Müller-Lüdenscheidt Anna-Sophie %1").arg(i);
        s.Klasse = QStringLiteral("%1b").arg(i % 101);
        s.Jahr = QStringLiteral("2006/07");
        for (int k = 1; k <= 14; ++k)
            s.Daten[k] = QStringLiteral("Datenfeld %1 – Schüler %2").arg(k).arg(i);
        for (int k = 0; k < 12; ++k)
            s.Beurteilung[k] = QStringLiteral("Anna arbeitet im Unterricht aufmerksam und zuverlässig mit.\r\n"
                                              "Ihre Beiträge sind „durchdacht“ und hilfreich (Abschnitt %1).")
                                   .arg(k);
    }
    AnzahlNoten = int16_t(Anteil(KapazitaetNoten, prozent));
    for (int i = 0; i < AnzahlNoten; ++i) {
        NotenSatz& n = Noten[i];
        n.Fach_ID = ErsteFachID + i % KapazitaetFaecher;
        n.Schueler_ID = ErsteSchuelerID + i % KapazitaetSchueler;
        n.Teilnahme = QStringLiteral("ja");
        n.Gesamt1 = QStringLiteral("2");
        n.Gesamt2 = QStringLiteral("2-");
        for (int k = 1; k <= 30; ++k)
            n.N[k] = QStringLiteral("3+");
        for (int k = 1; k <= 20; ++k)
            n.P[k] = QStringLiteral("37,5");
    }
    AnzahlZSchueler = int16_t(Anteil(KapazitaetZSchueler, prozent));
    for (int i = 0; i < AnzahlZSchueler; ++i)
        ZSchueler[i] = {i % 20 + 1, ErsteFachID + i % KapazitaetFaecher, QStringLiteral("Gast Paul %1").arg(i),
                        QStringLiteral("25,5"), QStringLiteral("2")};
}

int64_t Datensaetze()
{
    return int64_t(AnzahlKlassen) + AnzahlFaecher + AnzahlSchueler + AnzahlNoten + AnzahlZSchueler;
}

void Abbrechen(const char* was)
{
    std::fprintf(stderr, "%s\n", was);
    std::exit(1);
}

// Resident memory in MB from /proc/self/status ("VmRSS:" now, "VmHWM:" the peak).
double SpeicherMB(const char* schluessel)
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind(schluessel, 0) == 0)
            return std::stod(zeile.substr(std::string(schluessel).size())) / 1024.0;
    return 0;
}

// Sets the peak back to the present resident size.
void SpitzeZuruecksetzen()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// One read of the file, measured for its peak memory above what was resident before.
double LeseSpitzeMB(const QString& pfad)
{
    malloc_trim(0); // what earlier rounds freed would otherwise hide the peak
    SpitzeZuruecksetzen();
    const double vorher = SpeicherMB("VmRSS:");
    if (!DatenbankLesen(pfad))
        Abbrechen("Lesen fehlgeschlagen");
    return SpeicherMB("VmHWM:") - vorher;
}

void BM_Schreiben(benchmark::State& state)
{
    const int prozent = int(state.range(0));
    Fuellen(prozent);
    const int64_t vorher = Seitenfehler();
    for (auto _ : state)
        if (!DatenbankSchreiben(Pfad(prozent)))
            Abbrechen("Schreiben fehlgeschlagen");
    const int64_t fehler = Seitenfehler() - vorher;
    state.SetComplexityN(Datensaetze());
    state.counters["MB"] = double(QFile(Pfad(prozent)).size()) / 1e6;
    state.counters["Seitenfehler"] = double(fehler) / double(state.iterations());
}

// Three saves after each read of the file, as a teacher saves after opening it: the
// first save writes over the file as read, the others over the file as written. The
// time is that of the three saves, the page faults are per save.
void BM_SchreibenNachDemLesen(benchmark::State& state)
{
    constexpr int Speicherungen = 3;
    const int prozent = int(state.range(0));
    Fuellen(prozent);
    if (!DatenbankSchreiben(Pfad(prozent)))
        Abbrechen("Schreiben fehlgeschlagen");
    const int64_t n = Datensaetze();
    int64_t fehler = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!DatenbankLesen(Pfad(prozent)))
            Abbrechen("Lesen fehlgeschlagen");
        if (Datensaetze() != n)
            Abbrechen("nicht alles gelesen");
        state.ResumeTiming();
        const int64_t vorher = Seitenfehler();
        for (int i = 0; i < Speicherungen; ++i)
            if (!DatenbankSchreiben(Pfad(prozent)))
                Abbrechen("Schreiben fehlgeschlagen");
        fehler += Seitenfehler() - vorher;
    }
    state.counters["MB"] = double(QFile(Pfad(prozent)).size()) / 1e6;
    state.counters["Seitenfehler"] = double(fehler) / double(state.iterations() * Speicherungen);
}

void BM_Lesen(benchmark::State& state)
{
    const int prozent = int(state.range(0));
    Fuellen(prozent);
    if (!DatenbankSchreiben(Pfad(prozent)))
        Abbrechen("Schreiben fehlgeschlagen");
    const int64_t n = Datensaetze();
    const int64_t vorher = Seitenfehler();
    for (auto _ : state)
        if (!DatenbankLesen(Pfad(prozent)))
            Abbrechen("Lesen fehlgeschlagen");
    const int64_t fehler = Seitenfehler() - vorher;
    if (Datensaetze() != n)
        Abbrechen("nicht alles gelesen");
    state.SetComplexityN(n);
    state.counters["MB"] = double(QFile(Pfad(prozent)).size()) / 1e6;
    state.counters["Seitenfehler"] = double(fehler) / double(state.iterations());
    state.counters["SpitzeMB"] = LeseSpitzeMB(Pfad(prozent));
}

// 50 MB of short lines in a section the reader passes over: the memory a reader needs
// per line, apart from what it keeps in the tables.
void BM_LesenKurzeZeilen(benchmark::State& state)
{
    const QString pfad = ordner + QStringLiteral("/kurz.txt");
    DatenbankNeu();
    QByteArray bytes = Windows1252Kodieren(DatenbankZeilen(true).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    const qsizetype parameter = bytes.indexOf("[Parameter]");
    QByteArray kurz = "[Kurz]\r\nKopf\r\n";
    kurz.reserve(50'000'000 + 100);
    while (kurz.size() < 50'000'000)
        kurz += "ab\tc\r\n";
    bytes.insert(parameter, kurz);
    kurz.clear();
    kurz.squeeze();
    if (!DateiSchreibenErsetzen(pfad, bytes))
        Abbrechen("Schreiben fehlgeschlagen");
    bytes.clear();
    bytes.squeeze();
    for (auto _ : state)
        if (!DatenbankLesen(pfad))
            Abbrechen("Lesen fehlgeschlagen");
    state.counters["MB"] = double(QFile(pfad).size()) / 1e6;
    state.counters["SpitzeMB"] = LeseSpitzeMB(pfad);
    QFile::remove(pfad);
}

// Baseline: the file's bytes split into lines and fields, nothing else.
void BM_Grundlinie(benchmark::State& state)
{
    const int prozent = int(state.range(0));
    Fuellen(prozent);
    if (!DatenbankSchreiben(Pfad(prozent)))
        Abbrechen("Schreiben fehlgeschlagen");
    for (auto _ : state) {
        QFile datei(Pfad(prozent));
        if (!datei.open(QIODevice::ReadOnly))
            Abbrechen("Öffnen fehlgeschlagen");
        const QByteArray bytes = datei.readAll();
        int64_t felder = 0;
        int64_t zeilen = 0;
        QByteArrayView rest(bytes);
        while (!rest.isEmpty()) {
            qsizetype ende = rest.indexOf('\n');
            if (ende < 0)
                ende = rest.size();
            QByteArrayView zeile = rest.first(ende);
            if (zeile.endsWith('\r'))
                zeile.chop(1);
            ++zeilen;
            for (qsizetype tab = 0; (tab = zeile.indexOf('\t', tab)) >= 0; ++tab)
                ++felder;
            ++felder;
            benchmark::DoNotOptimize(zeile.data());
            rest = rest.sliced(std::min(ende + 1, rest.size()));
        }
        benchmark::DoNotOptimize(felder);
        benchmark::DoNotOptimize(zeilen);
    }
    state.SetComplexityN(Datensaetze());
}

// Baseline of a reader that keeps the texts: the bytes decoded and one string per field.
void BM_GrundlinieTexte(benchmark::State& state)
{
    const int prozent = int(state.range(0));
    Fuellen(prozent);
    if (!DatenbankSchreiben(Pfad(prozent)))
        Abbrechen("Schreiben fehlgeschlagen");
    std::vector<QString> texte;
    for (auto _ : state) {
        texte.clear(); // the texts of the last round go, as the reader replaces its tables
        QFile datei(Pfad(prozent));
        if (!datei.open(QIODevice::ReadOnly))
            Abbrechen("Öffnen fehlgeschlagen");
        const QString text = Windows1252Dekodieren(datei.readAll());
        QStringView rest(text);
        while (!rest.isEmpty()) {
            qsizetype ende = rest.indexOf(u'\n');
            if (ende < 0)
                ende = rest.size();
            QStringView zeile = rest.first(ende);
            if (zeile.endsWith(u'\r'))
                zeile.chop(1);
            qsizetype anfang = 0;
            for (qsizetype tab; (tab = zeile.indexOf(u'\t', anfang)) >= 0; anfang = tab + 1)
                texte.push_back(zeile.sliced(anfang, tab - anfang).toString());
            texte.push_back(zeile.sliced(anfang).toString());
            rest = rest.sliced(std::min(ende + 1, rest.size()));
        }
        benchmark::DoNotOptimize(texte.data());
    }
    state.SetComplexityN(Datensaetze());
}

// Baseline of the writer: the file's text encoded again and written atomically.
void BM_GrundlinieSchreiben(benchmark::State& state)
{
    const int prozent = int(state.range(0));
    Fuellen(prozent);
    if (!DatenbankSchreiben(Pfad(prozent)))
        Abbrechen("Schreiben fehlgeschlagen");
    QFile datei(Pfad(prozent));
    if (!datei.open(QIODevice::ReadOnly))
        Abbrechen("Öffnen fehlgeschlagen");
    const QString text = Windows1252Dekodieren(datei.readAll());
    for (auto _ : state)
        if (!DateiSchreibenErsetzen(Pfad(prozent), Windows1252Kodieren(text)))
            Abbrechen("Schreiben fehlgeschlagen");
    state.SetComplexityN(Datensaetze());
}

BENCHMARK(BM_Schreiben)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_SchreibenNachDemLesen)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lesen)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Grundlinie)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_GrundlinieTexte)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_GrundlinieSchreiben)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LesenKurzeZeilen)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir temp;
    ordner = temp.path();
    ProgrammOrdnerSetzen(ordner);
    EinstellungenOrtSetzen(ordner);
    MeldungsHookSetzen([](const QString& text, Knoepfe, const QString&) {
        std::fprintf(stderr, "Unerwartete Meldung: %s\n", qPrintable(text));
        std::exit(1);
        return Antwort::OK;
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
