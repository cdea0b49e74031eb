// Speed of printing and exporting on the largest class the capacities allow: 5001
// students, each with every data field, 20 subjects and ~600 characters of assessment.
// Exports run the whole skeleton (grid cells, file text, Windows-1252, atomic write) against
// the baseline of encoding and writing the same bytes; at 25, 50 and 100 % of the class.
//
//   bench_druck [--benchmark_filter=...]   (pin to one core with taskset -c 0)
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "platform/Codec1252.h"
#include "platform/Dialog.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Textdatei.h"
#include "platform/steuerelemente/Grid.h"
#include "printing/export/Exportieren.h"
#include "printing/export/Exporttext.h"

namespace {

QString ordner;
constexpr int Klasse = 5001;

int Anteil(int prozent)
{
    return (Klasse * prozent + 99) / 100;
}

QString beurteilung(int i)
{
    QString t = QStringLiteral("%1 arbeitet im Unterricht aufmerksam mit und beteiligt sich rege. ").arg(i);
    while (t.size() < 560)
        t += QStringLiteral("Die Hausaufgaben sind sorgfältig, „vollständig“ und pünktlich erledigt. ");
    return t + QStringLiteral("\r\nVersetzt.");
}

// The grid as the tab's filler leaves it: heading rows, the students, the entry row.
struct Tabellen {
    Grid schueler{QStringLiteral("tblSSchueler")};
    Grid noten{QStringLiteral("tblN1Noten")};
    Grid beurteilungen{QStringLiteral("tblBeurteilungen")};

    explicit Tabellen(int n)
    {
        // Student list: name, 20 subjects, 14 data fields.
        schueler.SetCols(35);
        schueler.SetRows(n + 3);
        for (int c = 0; c < 35; ++c)
            schueler.SetTextMatrix(1, c, c == 0 ? QStringLiteral("Name") : QStringLiteral("Feld %1").arg(c));
        for (int r = 0; r < n; ++r) {
            schueler.SetTextMatrix(r + 2, 0, QStringLiteral("Müller-Lüdenscheidt Maximilian %1").arg(r));
            for (int c = 1; c <= 20; ++c)
                schueler.SetTextMatrix(r + 2, c, QStringLiteral("ja"));
            for (int c = 21; c < 35; ++c)
                schueler.SetTextMatrix(r + 2, c, QStringLiteral("Hauptstraße %1; 12345 Ort").arg(r));
        }
        // Grade table of a subject: name, 30 grades, averages and certificate grades.
        noten.SetCols(35);
        noten.SetRows(n + 3);
        for (int c = 0; c < 35; ++c) {
            noten.SetTextMatrix(0, c, QStringLiteral("1. Halbjahr"));
            noten.SetTextMatrix(1, c, QStringLiteral("%1. Probe").arg(c));
        }
        for (int r = 0; r < n; ++r) {
            noten.SetTextMatrix(r + 2, 0, QStringLiteral("Müller-Lüdenscheidt Maximilian %1").arg(r));
            for (int c = 1; c < 35; ++c)
                noten.SetTextMatrix(r + 2, c, QStringLiteral("2,75"));
        }
        beurteilungen.SetCols(2);
        beurteilungen.SetRows(n + 2);
        for (int r = 0; r < n; ++r) {
            beurteilungen.SetTextMatrix(r + 1, 0, QStringLiteral("Müller-Lüdenscheidt Maximilian %1").arg(r));
            beurteilungen.SetTextMatrix(r + 1, 1, beurteilung(r));
        }
    }
};

Tabellen& tabellen(int prozent)
{
    static std::map<int, std::unique_ptr<Tabellen>> t;
    auto& p = t[prozent];
    if (!p)
        p = std::make_unique<Tabellen>(Anteil(prozent));
    return *p;
}

void Export(benchmark::State& state, int art)
{
    Tabellen& t = tabellen(int(state.range(0)));
    const QString datei = ordner + QStringLiteral("/export_%1.csv").arg(art);
    QFile::remove(datei);
    DialogHookSetzen([&](const QString&, CommonDialog& d) {
        d.FileName = datei;
        d.FilterIndex = art == 1 ? 4 : 1;
        return true;
    });
    MeldungsHookSetzen([](const QString&, Knoepfe, const QString&) { return Antwort::Ja; });
    const Exportauftrag auftrag[3] = {
        {&t.schueler, 1, false, QStringLiteral("Schülerliste der Klasse 5a im Schuljahr 2006/07"),
         QStringLiteral("Schülerliste exportieren"), QStringLiteral("CSV|*.csv|Tab|*.csv|Komma|*.csv|HTML|*.htm")},
        {&t.noten, 0, false, QStringLiteral("Schülerliste der Klasse 5a Mathematik im Schuljahr 2006/07"),
         QStringLiteral("Schülerliste exportieren"), QStringLiteral("CSV|*.csv|Tab|*.csv|Komma|*.csv|HTML|*.htm")},
        {&t.beurteilungen, 1, true, QStringLiteral("Schülerbeurteilungen der Klasse 5a"),
         QStringLiteral("Schülerbeurteilungen exportieren"), QStringLiteral("HTML|*.doc|HTML|*.htm")},
    };
    CommonDialog dialog;
    for (auto _ : state)
        Exportieren(auftrag[art], dialog, nullptr);
    state.counters["bytes"] = double(QFileInfo(datei).size());
}

// The same bytes, encoded and written atomically, without the grid and the file text.
void Grundlinie(benchmark::State& state, int art)
{
    Tabellen& t = tabellen(int(state.range(0)));
    const Grid& g = art == 0 ? t.schueler : art == 1 ? t.noten : t.beurteilungen;
    QList<QStringList> zeilen;
    for (int r = art == 1 ? 0 : 1; r <= g.Rows() - 2; ++r) {
        QStringList z;
        for (int c = 0; c < g.Cols(); ++c)
            z.append(g.TextMatrix(r, c));
        zeilen.append(z);
    }
    const QStringList text = Exporttext(art == 2 ? Exportart::Beurteilungen : Exportart::Liste, QStringLiteral("T"),
                                        zeilen, art == 1 ? 4 : 1)
                                 .split(QStringLiteral("\r\n"));
    const QString datei = ordner + QStringLiteral("/grundlinie_%1.csv").arg(art);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextdateiSchreiben(datei, text));
}

void Argumente(benchmark::internal::Benchmark* b)
{
    b->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Export, Schuelerliste_CSV, 0)->Apply(Argumente);
BENCHMARK_CAPTURE(Grundlinie, Schuelerliste_CSV, 0)->Apply(Argumente);
BENCHMARK_CAPTURE(Export, Notenliste_HTML, 1)->Apply(Argumente);
BENCHMARK_CAPTURE(Grundlinie, Notenliste_HTML, 1)->Apply(Argumente);
BENCHMARK_CAPTURE(Export, Beurteilungen, 2)->Apply(Argumente);
BENCHMARK_CAPTURE(Grundlinie, Beurteilungen, 2)->Apply(Argumente);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir tmp;
    ordner = tmp.path();
    EinstellungenOrtSetzen(ordner);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
