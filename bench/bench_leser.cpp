// The three readers of files a teacher may pick by mistake: the points import, the phrase
// library and the list import. Each reads 1, 10 and 50 MB of hostile input (many short
// lines, one long line, binary bytes; the points import also many faulty lines) and its
// largest valid file, and beside each read runs a bare scan of the same bytes (read in
// blocks, line ends counted); a valid file is also read as text (decoded from
// Windows-1252 and split into lines), the least a reader that keeps the lines must do.
// "SpitzeMB" is the growth of the peak resident memory during one read, "DateiMB" the
// file's size.
//
//   bench_leser [--benchmark_filter=...]   (pin to one core with taskset -c 0)
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <string>

#include "assessments/FormulierungenDatei.h"
#include "gradebook/Definitionen.h"
#include "grading/probenauswertung/PunkteImportDatei.h"
#include "mainwindow/schuelerliste/Importliste.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Programmordner.h"
#include "platform/Textdatei.h"

namespace {

QString ordner;

[[noreturn]] void Abbrechen(const char* grund)
{
    std::fprintf(stderr, "%s\n", grund);
    std::exit(1);
}

double SpeicherMB(const char* feld)
{
    std::ifstream status("/proc/self/status");
    std::string wort;
    while (status >> wort)
        if (wort == feld) {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
    return 0;
}

// What one call holds at its peak above what was resident before it.
double SpitzeMB(const std::function<void()>& lesen)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double vorher = SpeicherMB("VmRSS:");
    lesen();
    return SpeicherMB("VmHWM:") - vorher;
}

// Deterministic bytes without any structure.
QByteArray Zufall(qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    uint64_t x = 0x9E3779B97F4A7C15ull;
    for (qsizetype i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        b[i] = char(x >> 56);
    }
    return b;
}

// kopf, then zeile repeated until the file has n bytes.
QByteArray Wiederholt(const QByteArray& kopf, const QByteArray& zeile, qsizetype n)
{
    QByteArray b = kopf;
    b.reserve(n + zeile.size());
    while (b.size() < n)
        b += zeile;
    return b;
}

// kopf, then one line of n bytes without a line end.
QByteArray EineZeile(const QByteArray& kopf, const QByteArray& muster, qsizetype n)
{
    QByteArray b = kopf;
    b.reserve(n);
    while (b.size() < n)
        b += muster;
    b.truncate(n);
    return b;
}

const QByteArray PunkteKopf = "Nachname;Vorname;Matrikelnummer;Kennung;Aufgabe 1;Aufgabe 2;Gesamtpunkte\r\n";
const QByteArray FloskelKopf = "[Beurteilungsvorlagen f\xFCr Leistungskontor 3.0]\r\n";

QByteArray PunkteGueltig()
{
    QByteArray b = PunkteKopf;
    for (int i = 0; i < KapazitaetSchueler; ++i)
        b += QStringLiteral("M\u00FCller-L\u00FCdenscheidt %1;Anna-Sophie;%2;bb%1;12,5;5;17,5\r\n").arg(i).arg(100000 + i).toLatin1();
    return b;
}

// A full library; und is how its phrases join their two halves ("und", or "&" in every line).
QByteArray FloskelnGueltig(const QByteArray& und = "und")
{
    QByteArray b = FloskelKopf;
    for (int a = 1; a <= MaxLernbereiche; ++a) {
        b += "[Lernbereich " + QByteArray::number(a) + " Arbeitsverhalten " + und + " Sozialverhalten]\r\n";
        for (int k = 1; k <= KapazitaetFloskeln; ++k)
            b += "+ ***** arbeitet im Unterricht stets aufmerksam und ausdauernd mit " + und + " bringt eigene Ideen ein ("
                + QByteArray::number(k) + ").\r\n";
    }
    return b;
}

// The longest mask: 50 keywords, name, first name, the fourteen data fields, then skipped ones.
QString Maske50()
{
    QString m = QStringLiteral("%Name%, %Vorname%");
    for (int i = 1; i <= 14; ++i)
        m += QStringLiteral(", %Feld %1%").arg(i);
    for (int i = 17; i <= 50; ++i)
        m += QStringLiteral(", %%");
    return m;
}

QByteArray ListeGueltig()
{
    QByteArray b;
    for (int i = 0; i < MaxImportzeilen; ++i) {
        b += "M\xFCller-L\xFC" "denscheidt " + QByteArray::number(i) + ", Anna-Sophie";
        for (int f = 1; f <= 14; ++f)
            b += ", Angabe " + QByteArray::number(f) + " zu diesem Sch\xFC" "ler";
        b += "\r\n";
    }
    return b;
}

void PunkteLesen(const QString& pfad)
{
#if __has_include("platform/Zeilenleser.h")
    const Importpruefung p = PunkteDateiLesen(pfad);
#else
    QStringList zeilen;
    TextdateiLesen(pfad, zeilen);
    const Importpruefung p = PunkteImportPruefen(zeilen);
#endif
    benchmark::DoNotOptimize(p.zeilen.data());
}

void FloskelnLesen(const QString& pfad)
{
    FormulierungenLesen(pfad, false);
}

void ListeLesen(const QString& pfad)
{
    static const Importmaske maske = ImportmaskeZerlegen(Maske50());
    QStringList zeilen;
    ImportlisteEinlesen(pfad, zeilen);
    qsizetype zeichen = 0;
    for (const QString& z : zeilen) {
        const Importzeile i = ImportzeileZerlegen(z, maske);
        zeichen += i.Name.size() + i.Daten.size();
    }
    benchmark::DoNotOptimize(zeichen);
}

// The file's bytes read in blocks and its line ends counted: what any reader must at least do.
void Scannen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        Abbrechen("Öffnen fehlgeschlagen");
    static char block[64 * 1024];
    qint64 n = 0, zeilen = 0;
    while ((n = datei.read(block, sizeof block)) > 0)
        for (const char* p = block; (p = static_cast<const char*>(std::memchr(p, '\n', size_t(block + n - p)))); ++p)
            ++zeilen;
    benchmark::DoNotOptimize(zeilen);
}

// The whole file decoded and split into lines.
void AlsText(const QString& pfad)
{
    QStringList zeilen;
    if (!TextdateiLesen(pfad, zeilen))
        Abbrechen("Lesen fehlgeschlagen");
    benchmark::DoNotOptimize(zeilen.data());
}

using Erzeuger = std::function<QByteArray(qsizetype)>;
using Leser = void (*)(const QString&);

// One input: written once, then read by the reader and by the bare scan.
void Registrieren(const std::string& name, const Erzeuger& erzeugen, qsizetype bytes, Leser leser, bool gueltig = false)
{
    const QString pfad = ordner + QLatin1Char('/') + QString::fromStdString(name).replace(u'/', u'_') + QStringLiteral(".txt");
    auto schreiben = [=] {
        if (QFile::exists(pfad))
            return;
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(erzeugen(bytes)) < 0)
            Abbrechen("Schreiben fehlgeschlagen");
    };
    auto messen = [=](benchmark::State& state, Leser l, bool letzter) {
        schreiben();
        for (auto _ : state)
            l(pfad);
        state.counters["DateiMB"] = double(QFile(pfad).size()) / 1e6;
        state.counters["SpitzeMB"] = SpitzeMB([&] { l(pfad); });
        QFile::remove(ProgrammDatei(QStringLiteral("Fehlermeldungen.txt")));
        if (letzter)
            QFile::remove(pfad);
    };
    benchmark::RegisterBenchmark((name + "/Lesen").c_str(), [=](benchmark::State& s) { messen(s, leser, false); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
    if (gueltig)
        benchmark::RegisterBenchmark((name + "/Text").c_str(), [=](benchmark::State& s) { messen(s, AlsText, false); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    benchmark::RegisterBenchmark((name + "/Scan").c_str(), [=](benchmark::State& s) { messen(s, Scannen, true); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
}

void AlleRegistrieren()
{
    const std::pair<const char*, qsizetype> groessen[] = {{"1MB", 1'000'000}, {"10MB", 10'000'000}, {"50MB", 50'000'000}};
    for (const auto& [g, n] : groessen) {
        const std::string G = g;
        Registrieren("Punkte/kurz/" + G, [](qsizetype n) { return Wiederholt(PunkteKopf, "Unbekannt;Udo;1;2;3;4;33\r\n", n); }, n,
                     PunkteLesen);
        Registrieren("Punkte/fehlerhaft/" + G, [](qsizetype n) { return Wiederholt(PunkteKopf, "Meier;Anna;1;2;3;4;abc\r\n", n); },
                     n, PunkteLesen);
        Registrieren("Punkte/lang/" + G, [](qsizetype n) { return EineZeile(PunkteKopf, "Langername", n); }, n, PunkteLesen);
        Registrieren("Punkte/binaer/" + G, Zufall, n, PunkteLesen);
        Registrieren("Floskeln/kurz/" + G,
                     [](qsizetype n) { return Wiederholt(FloskelKopf + "[Bereich]\r\n", "+ kurz\r\n", n); }, n, FloskelnLesen);
        Registrieren("Floskeln/lang/" + G,
                     [](qsizetype n) { return EineZeile(FloskelKopf + "[Bereich]\r\n", "+ ***** arbeitet ", n); }, n,
                     FloskelnLesen);
        Registrieren("Floskeln/binaer/" + G, Zufall, n, FloskelnLesen);
        Registrieren("Liste/kurz/" + G, [](qsizetype n) { return Wiederholt({}, "Kern, Udo, m, rk, 1.2.96\r\n", n); }, n,
                     ListeLesen);
        Registrieren("Liste/lang/" + G, [](qsizetype n) { return EineZeile({}, "Feld, ", n); }, n, ListeLesen);
        Registrieren("Liste/binaer/" + G, Zufall, n, ListeLesen);
    }
    Registrieren("Punkte/gueltig/5001", [](qsizetype) { return PunkteGueltig(); }, 0, PunkteLesen, true);
    Registrieren("Floskeln/gueltig/99x200", [](qsizetype) { return FloskelnGueltig(); }, 0, FloskelnLesen, true);
    Registrieren("Floskeln/gueltigMitUnd/99x200", [](qsizetype) { return FloskelnGueltig("&"); }, 0, FloskelnLesen, true);
    Registrieren("Liste/gueltig/199", [](qsizetype) { return ListeGueltig(); }, 0, ListeLesen, true);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir temp;
    ordner = temp.path();
    ProgrammOrdnerSetzen(ordner);
    EinstellungenOrtSetzen(ordner);
    for (int i = 1; i <= 14; ++i)
        Parameter.SchuelerdatenTitel[i] = QStringLiteral("Feld %1").arg(i);
    // The hostile inputs are refused with a message; it is counted, not shown.
    MeldungsHookSetzen([](const QString&, Knoepfe, const QString&) { return Antwort::OK; });
    AlleRegistrieren();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
